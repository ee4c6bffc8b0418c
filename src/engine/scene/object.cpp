/*
 * Maintains the tree of objects, their components, messages and copies. A parent owns its children
 * through slots, and a move between parents or places is a LeaveParent followed by an Adopt. Those
 * two keep `activeChildren` right, and from it follows `mayDraw`, which each object holds and its
 * parent's slot repeats for the walk that draws. Changes to either must therefore go through these
 * helpers, or the walk passes over objects that should be seen.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr auto ObjectOf = [](const auto& child) { return child.object.get(); };

template <class Owned, class PointerOf>
auto Snapshot(const std::vector<Owned>& owned, PointerOf pointerOf) {
    // Works for an empty vector too, since `front` is only named inside decltype and not run.
    std::vector<decltype(pointerOf(owned.front()))> pointers(owned.size());
    std::ranges::transform(owned, pointers.begin(), pointerOf);
    return pointers;
}

// Hands ownership to the caller, or gives null and changes nothing when the pointer is not in the
// list.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owned, const T* wanted) {
    const auto found = std::ranges::find(owned, wanted, &std::unique_ptr<T>::get);
    if (found == owned.end()) return nullptr;
    std::unique_ptr<T> extracted = std::move(*found);
    owned.erase(found);
    LooksChanged();
    return extracted;
}

}  // namespace

std::string Object::Path() const {
    // The top of a scene adds nothing, not even its name: "Canvas" below it gives "/Canvas", and
    // "Panel" below that "/Canvas/Panel".
    return parent ? parent->Path() + "/" + name : "";
}

Object& Object::AddChild(std::string childName) {
    auto owned = std::make_unique<Object>(std::move(childName));
    Object& child = *owned;
    Adopt(std::move(owned), children.size());
    child.Rehang(*this, false);
    // Written directly, without RefreshActivity, because a new object has no components or
    // children to tell.
    child.activeInHierarchy = activeInHierarchy;
    // A child added below a destroyed object is destroyed at once, yet the caller still gets a
    // reference that holds until the end of the frame.
    if (destroyed) child.Destroy();
    return child;
}

void Object::SetParent(Object& newParent, Keep keep) {
    if (destroyed) return;
    if (newParent.destroyed) return Destroy();
    // Must come before LeaveParent: an object hung below itself would be cut off from the scene
    // and own itself.
    if (newParent.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    std::unique_ptr<Object> self = LeaveParent();
    // The size is read after leaving, so a move within the same parent works: of 3 children 2
    // remain, and it goes in at index 2.
    newParent.Adopt(std::move(self), newParent.children.size());
    Rehang(newParent, keep == Keep::PlaceOnScreen);
    // Comes after Adopt, since it reads the activity of the new parent.
    RefreshActivity();
}

void Object::DontDestroyOnLoad() {
    SetParent(World::Get().scenes.Surviving());
}

// Gives null if it has left already. `parent` stays set afterwards, so code that holds a parent
// pointer must not conclude that the parent still lists this object.
std::unique_ptr<Object> Object::LeaveParent() {
    const auto found = SlotInParent();
    if (found == parent->children.end()) return nullptr;
    std::unique_ptr<Object> self = std::move(found->object);
    parent->children.erase(found);
    LooksChanged();
    if (activeSelf) parent->CountActiveChild(-1);
    return self;
}

// `index` may be from 0 to the number of children. The reference is taken first because `child` is
// empty once it has moved into its slot.
void Object::Adopt(std::unique_ptr<Object> child, std::size_t index) {
    Object& adopted = *child;
    adopted.parent = this;
    adopted.mayDraw = adopted.DrawsOrHolds();
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(index),
                    {std::move(child), adopted.mayDraw});
    if (adopted.activeSelf) CountActiveChild(1);
}

void Object::CountActiveChild(int change) {
    const bool held = activeChildren > 0;
    activeChildren += change;
    // Only a step between none and some matters: from 1 to 2 nothing changes, from 1 to 0 it may.
    // It need not climb further, since a parent counts active children and not children that draw.
    if (held != (activeChildren > 0)) RefreshMayDraw();
    // The walk that draws passes over a child out of its reach only while the child has nothing to walk.
    if (parent) parent->NoteInnerMoved();
}

bool Object::SeenAsBefore(const Sighting& now) const {
    // Both steps run before the answers are combined, so the new sighting is stored even when a
    // child has moved.
    const bool moved = TakeInnerMoved();
    const bool same = std::exchange(lastSighting, now) == now;
    return same && !moved;
}

void Object::RefreshMayDraw() {
    const bool now = DrawsOrHolds();
    if (!parent || std::exchange(mayDraw, now) == now) return;
    const auto found = SlotInParent();
    // A destroyed object has left its parent and has no slot there; then just its own flag
    // changes.
    if (found != parent->children.end()) found->mayDraw = mayDraw;
}

std::vector<Object::ChildSlot>::iterator Object::SlotInParent() const {
    return std::ranges::find(parent->children, this, ObjectOf);
}

std::vector<Object*> Object::Children() const {
    return Snapshot(children, ObjectOf);
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const ChildSlot& child : children) {
        // Goes on after a dead end: for "A/B" with two children named "A", the second is tried
        // when the first has no "B".
        if (child.object->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.object.get();
        if (Object* found = child.object->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<Object*> Object::Subtree(bool includeInactive) const {
    std::vector<Object*> found{const_cast<Object*>(this)};
    CollectSubtree(found, includeInactive);
    return found;
}

void Object::CollectSubtree(std::vector<Object*>& found, bool includeInactive) const {
    for (const ChildSlot& child : children) {
        // Leaves out everything below an inactive child too. The starting object is listed
        // whatever its own state, and since `activeSelf` is tested, active children of an inactive
        // start are found.
        if (!includeInactive && !child.object->activeSelf) continue;
        found.push_back(child.object.get());
        child.object->CollectSubtree(found, includeInactive);
    }
}

int Object::SiblingIndex() const {
    return static_cast<int>(SlotInParent() - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    if (destroyed) return;
    // With 4 children, 9 becomes 3 and -1 becomes 0.
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<Object> self = LeaveParent();
    // The index counts in the finished order: moving A to 2 in A, B, C, D leaves B, C, D, and
    // inserting at 2 gives B, C, A, D.
    parent->Adopt(std::move(self), static_cast<std::size_t>(index));
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(parent->ChildCount() - 1);
}

Component& Object::Attach(Component* component, bool updates, bool lateUpdates) {
    components.emplace_back(component);
    component->owner = this;
    // The component is owned but dead from the start: neither OnAttach nor Enrol runs, and the
    // caller's reference still points at something.
    if (destroyed) {
        component->removed = true;
        component->CutLifeline();
        return *component;
    }
    LooksChanged();
    component->OnAttach();
    // It may be this object's graphic.
    RefreshMayDraw();
    World::Get().Enrol(*component, updates, lateUpdates);
    return *component;
}

void Object::Release(Component& component) {
    // Handed over instead of deleted here, because a component can remove itself from inside one
    // of its own hooks.
    World::Get().Bury(Extract(components, &component));
}

std::vector<Component*> Object::Components() const {
    return Snapshot(components, [](const auto& component) { return component.get(); });
}

void Object::ThrowMissingComponent() const {
    throw std::logic_error(Path() + " lacks a component that it is required to have");
}

bool Object::SendMessage(std::string_view message, const std::any& argument) {
    if (!activeInHierarchy) return false;
    bool received = false;
    // Walks a snapshot, so handlers may add or remove components; one removed on the way declines
    // in Receive. `|=` does not stop at the first taker, so the rest are still asked.
    for (Component* component : Components()) received |= component->Receive(message, argument);
    return received;
}

void Object::SendMessageUpwards(std::string_view message, const std::any& argument) {
    // Inactive objects take nothing but do not end the climb. The top of a scene is not asked, as
    // Parent gives null below it.
    for (Object* each = this; each; each = each->Parent()) each->SendMessage(message, argument);
}

Object& Object::Copy() const {
    Object& copy = parent->AddChild(name + "(Clone)");
    World::Get().Assemble([&] { CopyInto(copy); });
    return copy;
}

void Object::CopyInto(Object& copy) const {
    copy.tag = tag;
    copy.layer = layer;
    copy.SetActive(activeSelf);
    copy.CopyPlacement(*this);
    for (const auto& component : components) {
        const std::size_t before = copy.components.size();
        component->CopyTo(copy);
        // CopyTo may add nothing, so the count tells whether there is a new last component to take
        // over the switch.
        if (copy.components.size() > before) copy.components.back()->SetEnabled(component->Enabled());
    }
    // Children keep their names; only the object that Copy was called on gets "(Clone)".
    for (const ChildSlot& child : children) child.object->CopyInto(copy.AddChild(child.object->name));
}

}  // namespace engine
