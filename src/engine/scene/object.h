/// A node of a scene. It owns its children and its components.
///
/// Plain pointers and references to objects and components stay valid until the end of the frame, whatever is
/// destroyed meanwhile. Keep a Ref for longer.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class BoxCollider;
class Canvas;
class CanvasGroup;
class Clipper;
class Graphic;
class Shadow;

/// What stays the same when an object gets another parent.
enum class Keep { PlaceOnScreen, LocalValues };

class Object final : public Referable, public Transform {
    /// A child, and whether the walk that draws need visit it: whether it is active, with a graphic or with
    /// active children. It is kept beside the pointer, so that the walk passes over hundreds of hidden or
    /// empty objects without reading them.
    struct ChildSlot {
        std::unique_ptr<Object> object;
        bool mayDraw = false;
        /// Left out by the last walk, which found it outside its reach with no children to walk.
        mutable bool outOfReach = false;
    };

    // What the walk that draws reads of every object it visits comes first, beside the transform, so that all
    // of it lies in the object's first 128 bytes.
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
    /// As its entry among its parent's children has it.
    bool mayDraw = false;
    /// Of `children`, those whose `activeSelf` is set.
    int activeChildren = 0;
    std::vector<ChildSlot> children;
    Object* parent = nullptr;

public:
    /// The components that drawing and picking ask every object for; each enters itself when it is attached.
    struct Parts {
        Ref<Graphic> graphic;
        Ref<Shadow> shadow;
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<Clipper> clipper;
        Ref<BoxCollider> collider;
    };

    /// The root of a scene. Every other object comes from AddChild, CreateObject or Instantiate.
    explicit Object(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// Like "/Canvas/Panel/Button".
    std::string Path() const;

    std::string tag;
    /// From 0 to 31: the bit of a ray cast's mask that lets this object be hit.
    int layer = 0;
    Parts parts;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Null at the top of a scene.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Becomes the last child.
    void SetParent(Object& newParent, Keep keep = Keep::PlaceOnScreen);
    Object& AddChild(std::string childName);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Whether any child is active itself, which a walk can know without visiting them all.
    bool HasActiveChildren() const { return activeChildren > 0; }
    /// Whether the child is active and has a graphic or active children; when it has not, it draws nothing.
    bool ChildMayDraw(int index) const { return children[static_cast<std::size_t>(index)].mayDraw; }

    /// Where the walk that draws saw this object's children from: its place in the world, its rectangle, and
    /// how far out of view the walk reaches.
    struct Sighting {
        Affine toWorld;
        Rect rect, reach;
        bool operator==(const Sighting&) const = default;
    };
    /// Whether the last walk saw the children from just here, with none of them moved since; remembers this
    /// sighting. While it holds, a child that the walk found out of its reach is out of it still.
    bool SeenAsBefore(const Sighting& now) const;
    bool ChildOutOfReach(int index) const { return children[static_cast<std::size_t>(index)].outOfReach; }
    void NoteChildOutOfReach(int index, bool out) const {
        children[static_cast<std::size_t>(index)].outOfReach = out;
    }
    /// Has the processor fetch what a walk reads first of a child that may draw, its transform and its
    /// activity, so that a walk over hundreds of them does not wait for each in turn. Past the last child it
    /// does nothing. Always inlined: a call that is not, with nothing but fetches inside, looks to the
    /// compiler like one with no effect, and it drops the call.
    [[gnu::always_inline]] void PrefetchChild(int index) const {
        if (index >= ChildCount() || !ChildMayDraw(index)) return;
        const auto* first =
            reinterpret_cast<const char*>(children[static_cast<std::size_t>(index)].object.get());
        // The lines that hold its first 128 bytes, wherever they begin.
        __builtin_prefetch(first);
        __builtin_prefetch(first + 64);
        __builtin_prefetch(first + 127);
    }
    Object& Child(int index) const { return *children.at(static_cast<std::size_t>(index)).object; }
    /// A snapshot, safe to walk while children come and go.
    std::vector<Object*> Children() const;
    /// By a path of names below this object, active or not.
    Object* FindChild(std::string_view path) const;

    /// Later siblings are drawn over earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    template <class T, class... Args>
    T& Add(Args&&... args) {
        using Hook = void (Component::*)();
        constexpr bool INHERITS_UPDATE = requires {
            { &T::Update } -> std::same_as<Hook>;
        };
        constexpr bool INHERITS_LATE_UPDATE = requires {
            { &T::LateUpdate } -> std::same_as<Hook>;
        };
        return static_cast<T&>(
            Attach(new T(std::forward<Args>(args)...), !INHERITS_UPDATE, !INHERITS_LATE_UPDATE));
    }

    /// The first component of a class or an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// The same, but throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissingComponent();
        return *found;
    }
    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// On this object and below it, parents first, leaving out inactive children unless asked.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const Object* each : Subtree(includeInactive)) {
            if (T* component = each->Get<T>()) found.push_back(component);
        }
        return found;
    }
    std::vector<Component*> Components() const;
    /// This object and those below it, parents first.
    std::vector<Object*> Subtree(bool includeInactive = false) const;

    /// Goes to every component of an active object that lists the message. Answers whether any did.
    bool SendMessage(std::string_view message, const std::any& argument = {});
    /// The same for this object and each one above it.
    void SendMessageUpwards(std::string_view message, const std::any& argument = {});

    /// A new last sibling named like this one with "(Clone)", with the same looks, colliders and children.
    Object& Copy() const;

    /// Moves to the scene that is never unloaded.
    void DontDestroyOnLoad();
    void Destroy();
    void DestroyAfter(double seconds);
    void DestroyChildren();

private:
    friend class Component;
    friend class SceneList;

    [[noreturn]] void ThrowMissingComponent() const;
    /// Takes ownership.
    Component& Attach(Component* component, bool updates, bool lateUpdates);
    void Release(Component& component);
    std::unique_ptr<Object> LeaveParent();
    /// Takes this object in as the child at `index`.
    void Adopt(std::unique_ptr<Object> child, std::size_t index);
    void CountActiveChild(int change);
    bool DrawsOrHolds() const { return activeSelf && (parts.graphic || activeChildren > 0); }
    /// Brings this object's entry among its parent's children up to date.
    void RefreshMayDraw();
    /// Its entry among its parent's children; the end of them once it has left.
    std::vector<ChildSlot>::iterator SlotInParent() const;
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& affected);
    void CollectSubtree(std::vector<Object*>& found, bool includeInactive) const;
    void CopyInto(Object& copy) const;
    /// All hear OnDisable, then all hear OnDestroy, and only then do Refs to them go empty.
    static void DestroyTogether(const std::vector<Object*>& roots);

    std::string name;
    std::vector<std::unique_ptr<Component>> components;
    mutable Sighting lastSighting;
};

}  // namespace engine
