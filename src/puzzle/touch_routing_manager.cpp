#include "puzzle/touch_routing_manager.h"

#include <algorithm>

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "puzzle/board.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/touch_handler.h"

namespace quillory {

void TouchRoutingManager::OnEnable() {
    GestureEvents& gestures = Gestures();
    if (trackFingerDown) gestures.onFingerDown.Subscribe(*this, &TouchRoutingManager::RouteFingerDown);
    if (trackFingerUp) gestures.onFingerUp.Subscribe(*this, &TouchRoutingManager::RouteFingerUp);
    if (trackDrag) gestures.onDragBegin.Subscribe(*this, &TouchRoutingManager::RouteDragBegin);
    if (trackTap) gestures.onTap.Subscribe(*this, &TouchRoutingManager::RouteTap);
    if (trackLongPress) gestures.onLongPress.Subscribe(*this, &TouchRoutingManager::RouteLongPress);
}

void TouchRoutingManager::OnDisable() {
    GestureEvents& gestures = Gestures();
    gestures.onFingerDown.Unsubscribe(*this);
    gestures.onFingerUp.Unsubscribe(*this);
    gestures.onDragBegin.Unsubscribe(*this);
    gestures.onTap.Unsubscribe(*this);
    gestures.onLongPress.Unsubscribe(*this);
}

/// The board may have moved under a finger that has not.
void TouchRoutingManager::LateUpdate() {
    FollowFingers();
}

/// The colliders of neighbouring pieces overlap. Of those that lie equally deep, the finger means the one
/// whose middle is nearest.
std::vector<Object*> TouchRoutingManager::PickAll(Vec2 screenPos) const {
    const Vec2 point = ScreenToWorld(screenPos);
    std::vector<Object*> hits = RaycastAll(screenPos, ~ignoreLayers1);
    std::ranges::stable_sort(hits, {}, [point](const Object* hit) {
        return std::pair{hit->WorldZ(), glm::distance(hit->WorldPosition(), point)};
    });
    return hits;
}

Object* TouchRoutingManager::PickObject(Vec2 screenPos) const {
    const std::vector<Object*> hits = PickAll(screenPos);
    return hits.empty() ? nullptr : hits.front();
}

Vec2 TouchRoutingManager::ProjectScreenPointOnDragPlane(const Object& dragged, Vec2 screenPos) {
    return dragged.ParentToWorld().Inverse().Point(ScreenToWorld(screenPos));
}

bool TouchRoutingManager::IsBlocked(Vec2 screenPos) const {
    const Object* hit = Raycast(screenPos, ~ignoreLayers);
    return hit && (hit->tag == BLOCKER_TAG || hit->Name() == BLACKOUT_NAME);
}

void TouchRoutingManager::RouteFingerDown(const Pointer& pointer) {
    if (IsBlocked(pointer.position) || GraphicAt(pointer.position)) return;
    if (auto* handler = PickComponent<QLTouchHandler>(pointer.position)) {
        handler->RaiseFingerDown(pointer.finger, pointer.position);
    }
}

void TouchRoutingManager::RouteFingerUp(const Pointer& pointer, float /*timeHeldDown*/) {
    if (IsBlocked(pointer.position)) return;
    if (auto* handler = PickComponent<QLTouchHandler>(pointer.position)) {
        handler->RaiseFingerUp(pointer.finger, pointer.position);
    }
    if (const Ref<Tile> pressed = Game().Board().longPressTiles) {
        pressed->Owner().Require<QLTouchHandler>().RaiseFingerUp(pointer.finger, pointer.position);
    }
}

void TouchRoutingManager::RouteTap(const Pointer& pointer, int /*tapCount*/) {
    if (auto* handler = PickComponent<QLTouchHandler>(pointer.position)) {
        handler->RaiseTap(pointer.finger, pointer.position);
    }
}

void TouchRoutingManager::RouteLongPress(const Pointer& pointer) {
    if (auto* handler = PickComponent<QLTouchHandler>(pointer.position)) {
        handler->RaiseLongPress(pointer.finger, pointer.position);
    }
}

/// A piece just pulled out of the tray comes first. Any other must be the nearest hit, with no control over it.
QLTouchHandler* TouchRoutingManager::ChooseDragged(Vec2 startPos) const {
    const std::vector<Object*> hits = PickAll(startPos);
    for (const Object* hit : hits) {
        auto* handler = hit->Get<QLTouchHandler>();
        if (Game().isPiece && handler && handler->isPieceFetched && !handler->Dragging()) return handler;
    }
    if (hits.empty() || GraphicAt(startPos)) return nullptr;
    auto* nearest = hits.front()->Get<QLTouchHandler>();
    return nearest && !nearest->Dragging() ? nearest : nullptr;
}

void TouchRoutingManager::RouteDragBegin(const Pointer& pointer) {
    QLTouchHandler* handler = canPinch ? nullptr : ChooseDragged(pointer.pressPosition);
    if (!handler || !handler->BeginDrag(pointer.finger, pointer.position)) return;

    const Object& piece = handler->Owner();
    std::erase_if(grips, [handler](const Grip& grip) { return grip.handler.Get() == handler; });
    grips.push_back(
        {handler, piece.LocalPosition() - ProjectScreenPointOnDragPlane(piece, pointer.pressPosition)});
    handler->OnDragMove.Unsubscribe(*this);
    handler->OnDragMove.Subscribe(*this, &TouchRoutingManager::FollowFingers);
}

void TouchRoutingManager::FollowFingers() {
    std::erase_if(grips, [](const Grip& grip) { return !grip.handler || !grip.handler->Dragging(); });
    if (canPinch) return;
    for (const auto& [handler, offset] : grips) {
        Object& piece = handler->Owner();
        piece.SetLocalPosition(ProjectScreenPointOnDragPlane(piece, handler->FingerPos()) + offset);
    }
}

}  // namespace quillory
