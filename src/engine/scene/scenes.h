/// Scenes and templates by name, and look-ups across everything that is loaded.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/scene/object.h"

namespace engine {

/// Fills a scene's root, or the object that a template makes. Nothing that it adds wakes until it returns.
using Builder = std::function<void(Object&)>;

void DefineScene(std::string name, Builder build);
void DefineTemplate(std::string name, Builder build);

enum class LoadMode {
    /// Replaces everything but the objects that survive a load, and becomes the active scene.
    Single,
    Additive,
};

/// The scene loads as soon as the running callback has returned. Throws for an unknown name.
void LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
/// The scene loads at the start of the next frame.
void LoadSceneAsync(const std::string& name, LoadMode mode = LoadMode::Single);
const std::string& ActiveSceneName();
/// Raised when the scene's components are awake and have not yet started.
Event<const std::string&, LoadMode>& SceneLoaded();

/// An empty object at the top of the active scene.
Object& CreateObject(std::string name);
/// A new object from a template, named like it. Throws for an unknown name.
Object& Instantiate(const std::string& templateName);
Object& Instantiate(const std::string& templateName, Object& parent);

/// Every active object, scene by scene and parents first.
std::vector<Object*> ActiveObjects();
/// An active object by name or by a path of names; a leading "/" starts at the top of a scene.
Object* FindObject(std::string_view path);
std::vector<Object*> FindObjects(std::string_view path);
Object* FindWithTag(std::string_view tag);
std::vector<Object*> FindAllWithTag(std::string_view tag);

/// The first T on an active object.
template <class T>
T* FindComponent() {
    for (const Object* object : ActiveObjects()) {
        if (T* found = object->Get<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
