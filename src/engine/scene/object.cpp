#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {
namespace {

template <class T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<T*> pointers(owned.size());
    std::ranges::transform(owned, pointers.begin(), &std::unique_ptr<T>::get);
    return pointers;
}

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
    return parent ? parent->Path() + "/" + name : "";
}

Object& Object::AddChild(std::string childName) {
    Object& child = *children.emplace_back(std::make_unique<Object>(std::move(childName)));
    ++activeChildren;
    child.parent = this;
    child.Rehang(*this, false);
    child.activeInHierarchy = activeInHierarchy;
    if (destroyed) child.Destroy();
    return child;
}

void Object::SetParent(Object& newParent, Keep keep) {
    if (destroyed) return;
    if (newParent.destroyed) return Destroy();
    if (newParent.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    newParent.children.push_back(LeaveParent());
    if (activeSelf) ++newParent.activeChildren;
    parent = &newParent;
    Rehang(newParent, keep == Keep::PlaceOnScreen);
    RefreshActivity();
}

void Object::DontDestroyOnLoad() {
    SetParent(World::Get().scenes.Surviving());
}

std::unique_ptr<Object> Object::LeaveParent() {
    if (activeSelf) --parent->activeChildren;
    return Extract(parent->children, this);
}

std::vector<Object*> Object::Children() const {
    return Snapshot(children);
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (Object* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<Object*> Object::Subtree(bool includeInactive) const {
    std::vector<Object*> found{const_cast<Object*>(this)};
    CollectSubtree(found, includeInactive);
    return found;
}

void Object::CollectSubtree(std::vector<Object*>& found, bool includeInactive) const {
    for (const auto& child : children) {
        if (!includeInactive && !child->activeSelf) continue;
        found.push_back(child.get());
        child->CollectSubtree(found, includeInactive);
    }
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (destroyed) return;
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<Object> self = LeaveParent();
    parent->children.insert(parent->children.begin() + index, std::move(self));
    if (activeSelf) ++parent->activeChildren;
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(parent->ChildCount() - 1);
}

Component& Object::Attach(Component* component, bool updates, bool lateUpdates) {
    components.emplace_back(component);
    component->owner = this;
    if (destroyed) {
        component->removed = true;
        component->CutLifeline();
        return *component;
    }
    LooksChanged();
    component->OnAttach();
    World::Get().Enrol(*component, updates, lateUpdates);
    return *component;
}

void Object::Release(Component& component) {
    World::Get().Bury(Extract(components, &component));
}

std::vector<Component*> Object::Components() const {
    return Snapshot(components);
}

void Object::ThrowMissingComponent() const {
    throw std::logic_error(Path() + " lacks a component that it is required to have");
}

bool Object::SendMessage(std::string_view message, const std::any& argument) {
    if (!activeInHierarchy) return false;
    bool received = false;
    for (Component* component : Components()) received |= component->Receive(message, argument);
    return received;
}

void Object::SendMessageUpwards(std::string_view message, const std::any& argument) {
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
        if (copy.components.size() > before) copy.components.back()->SetEnabled(component->Enabled());
    }
    for (const auto& child : children) child->CopyInto(copy.AddChild(child->name));
}

}  // namespace engine
