/*
 * Carries activation and destruction through whole subtrees. Both work in two phases: the flags of
 * all objects concerned are set while their components are collected, and then the hooks run in
 * rounds over that list. A hook therefore finds every flag settled, whichever object it looks at.
 * Keep the phases apart when changing this, since hooks may themselves activate, move or destroy
 * objects.
 */
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void Object::SetActive(bool active) {
    if (!Change(activeSelf, active)) return;
    // A destroyed object has left its parent, which no longer counts it.
    if (parent && !destroyed) parent->CountActiveChild(active ? 1 : -1);
    RefreshMayDraw();
    RefreshActivity();
}

/// Every flag is right before the first hook runs, and all wake before any is enabled.
void Object::RefreshActivity() {
    std::vector<Component*> affected;
    CollectActivityChanges(affected);
    if (affected.empty()) return;
    Guarded([&] {
        // Both rounds read the flags afresh, so a component that an earlier hook has deactivated
        // or removed is not woken after all.
        for (Component* component : affected) component->WakeIfDue();
        for (Component* component : affected) component->Synchronise();
    });
}

void Object::CollectActivityChanges(std::vector<Component*>& affected) {
    const bool active = activeSelf && !destroyed && (!parent || parent->activeInHierarchy);
    // An unchanged object ends the descent, as nothing below it can change either: a child
    // switched off itself stays inactive when its parent comes back, and so does all below it.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& component : components) {
        // Counted here and not with OnDisable, so that components which were not running count
        // too.
        if (!active) ++component->deactivations;
        affected.push_back(component.get());
    }
    for (const ChildSlot& child : children) child.object->CollectActivityChanges(affected);
}

void Object::Destroy() {
    DestroyTogether({this});
}

void Object::DestroyChildren() {
    // Needs the snapshot, because each child leaves the list while the roots are walked.
    DestroyTogether(Children());
}

void Object::DestroyAfter(double seconds) {
    World::Get().scheduler.Call(*this, {}, seconds, 0, [this] { Destroy(); });
}

void Object::DestroyTogether(const std::vector<Object*>& roots) {
    std::vector<Object*> objects;
    std::vector<Component*> doomed;
    for (Object* root : roots) {
        // Also passes over a root that lies below an earlier one in the list and was marked with
        // it.
        if (root->destroyed) continue;
        for (Object* each : root->Subtree(true)) {
            each->destroyed = true;
            each->activeInHierarchy = false;
            objects.push_back(each);
            for (const auto& component : each->components) doomed.push_back(component.get());
        }
        // Only the root is taken out; its descendants stay in its slots, so hooks can still walk
        // the doomed subtree. The top of a scene has no parent to leave.
        if (root->parent) World::Get().Bury(root->LeaveParent());
    }
    LooksChanged();
    Guarded([&] {
        // Marked on all before the first hook: Synchronise can then only disable, nothing wakes
        // any more, and a Remove called from a hook returns at once.
        for (Component* component : doomed) component->removed = true;
        for (Component* component : doomed) component->Synchronise();
        for (Component* component : doomed) component->Finish();
        for (Component* component : doomed) component->CutLifeline();
        for (Object* each : objects) each->CutLifeline();
    });
}

}  // namespace engine
