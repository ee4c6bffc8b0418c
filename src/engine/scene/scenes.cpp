/*
 * Gives the game free functions over the SceneList of the current World. Definitions go into its
 * maps of builders, loads into its queues, and new objects under the active scene's root or a
 * given parent. The look-ups all filter a fresh list from ActiveObjects, so each one walks every
 * loaded scene and keeps that order. World::Get throws when no world exists, and so do these
 * functions.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {

SceneList& Scenes() {
    return World::Get().scenes;
}

/// Whether `object` ends a path of names, and starts it at the top of a scene if the path begins with "/".
bool EndsPath(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    if (object.Name() != path.substr(slash + 1)) return false;
    const Object* parent = object.Parent();
    // Matches from the last name upwards. For "/Menu/Play" the object must be called "Play"; its
    // parent is then tested against "/Menu", where the slash is at 0, so it must be called "Menu"
    // and have no parent itself.
    return slash == 0 ? !parent : parent && EndsPath(*parent, path.substr(0, slash));
}

Object* First(const std::vector<Object*>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

void DefineScene(std::string name, Builder build) {
    // Defining a name again replaces its builder.
    Scenes().sceneBuilders[std::move(name)] = std::move(build);
}

void DefineTemplate(std::string name, Builder build) {
    Scenes().templateBuilders[std::move(name)] = std::move(build);
}

void LoadScene(const std::string& name, LoadMode mode) {
    Scenes().Request(name, mode, false);
    // Outside any callback there is nothing to wait for.
    Guarded([] {});
}

void LoadSceneAsync(const std::string& name, LoadMode mode) {
    Scenes().Request(name, mode, true);
}

const std::string& ActiveSceneName() {
    return Scenes().Active().Name();
}

Event<const std::string&, LoadMode>& SceneLoaded() {
    return Scenes().loaded;
}

Object& CreateObject(std::string name) {
    return Scenes().Active().AddChild(std::move(name));
}

Object& Instantiate(const std::string& templateName) {
    return Instantiate(templateName, Scenes().Active());
}

Object& Instantiate(const std::string& templateName, Object& parent) {
    // Looked up before the child is added, so that an unknown name leaves the parent as it was.
    const auto found = Scenes().templateBuilders.find(templateName);
    if (found == Scenes().templateBuilders.end()) {
        throw std::invalid_argument("there is no template named \"" + templateName + "\"");
    }
    Object& object = parent.AddChild(templateName);
    // Inside another build this one nests, and the new components stay held until the outermost
    // build returns. Otherwise they are released before the object is handed back.
    World::Get().Assemble([&] { found->second(object); });
    return object;
}

std::vector<Object*> ActiveObjects() {
    std::vector<Object*> objects;
    for (const auto& root : Scenes().Roots()) {
        const std::vector<Object*> subtree = root->Subtree();
        // Leaves out the first entry, the scene's own root, so look-ups do not find it. The
        // subtree must hold at least that entry.
        objects.insert(objects.end(), subtree.begin() + 1, subtree.end());
    }
    return objects;
}

Object* FindObject(std::string_view path) {
    return First(FindObjects(path));
}

std::vector<Object*> FindObjects(std::string_view path) {
    std::vector<Object*> objects = ActiveObjects();
    std::erase_if(objects, [&](const Object* each) { return !EndsPath(*each, path); });
    return objects;
}

Object* FindWithTag(std::string_view tag) {
    return First(FindAllWithTag(tag));
}

std::vector<Object*> FindAllWithTag(std::string_view tag) {
    std::vector<Object*> objects = ActiveObjects();
    std::erase_if(objects, [&](const Object* each) { return each->tag != tag; });
    return objects;
}

}  // namespace engine
