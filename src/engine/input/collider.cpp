/*
 * Finds objects by their colliders instead of their graphics: a collider enters itself in its
 * owner's parts when attached, and a ray cast filters the active objects through that entry.
 */
#include "engine/input/collider.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/system.h"

namespace engine {
namespace {

bool IsHit(const Object& object, Vec2 worldPoint, LayerMask layers) {
    const BoxCollider* collider = object.parts.collider.Get();
    if (!collider || !collider->Enabled() || (layers & MaskOf(object.layer)) == 0) return false;
    const Rect rect = object.LocalRect();
    return object.LocalToWorld().Covers(collider->size ? Rect::Around(rect.Centre(), *collider->size) : rect,
                                        worldPoint);
}

}  // namespace

void BoxCollider::OnAttach() {
    Owner().parts.collider = this;
}

void BoxCollider::CopyTo(Object& copy) const {
    copy.Add<BoxCollider>(size);
}

std::vector<Object*> RaycastAll(Vec2 screenPoint, LayerMask layers) {
    const Vec2 worldPoint = ScreenToWorld(screenPoint);
    std::vector<Object*> hits = ActiveObjects();
    std::erase_if(hits, [&](const Object* each) { return !IsHit(*each, worldPoint, layers); });
    // Reversed first because the stable sort keeps the order of equal depths. With A, B, C in
    // hierarchy order at depths 0, -1, 0, the reversed C, B, A sorts to B, C, A.
    std::ranges::reverse(hits);
    std::ranges::stable_sort(hits, {}, &Object::WorldZ);
    return hits;
}

Object* Raycast(Vec2 screenPoint, LayerMask layers) {
    const std::vector<Object*> hits = RaycastAll(screenPoint, layers);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
