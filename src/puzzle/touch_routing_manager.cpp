/*
 * Turns recognised gestures into events on the object under the finger. While enabled, the manager
 * listens to the global gesture source; a gesture's screen point becomes a raycast, the hits are
 * sorted, and the front one's handler raises the event. Finger down and finger up first pass a
 * blocker test, which casts with its own layer mask, separate from the one for picking. A drag is
 * merely subscribed here: choosing the piece and moving it use the same sorted hits.
 */
#include "puzzle/touch_routing_manager.h"

#include <algorithm>

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "puzzle/board.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/spare_touch_components.h"
#include "puzzle/touch_handler.h"

namespace quillory {

void TouchRoutingManager::Start() {
    if (!raycastCamera) raycastCamera = Game().mainCamera;
}

// The track flags are read here alone, so changing one takes effect at the next enabling.
void TouchRoutingManager::OnEnable() {
    GestureEvents& gestures = Gestures();
    if (trackFingerDown) gestures.onFingerDown.Subscribe(*this, &TouchRoutingManager::RouteFingerDown);
    if (trackFingerUp) gestures.onFingerUp.Subscribe(*this, &TouchRoutingManager::RouteFingerUp);
    if (trackDrag) gestures.onDragBegin.Subscribe(*this, &TouchRoutingManager::RouteDragBegin);
    if (trackTap) gestures.onTap.Subscribe(*this, &TouchRoutingManager::RouteTap);
    if (trackLongPress) gestures.onLongPress.Subscribe(*this, &TouchRoutingManager::RouteLongPress);
    if (trackSwipe) gestures.onSwipe.Subscribe(*this, &TouchRoutingManager::RouteSwipe);
}

// Ignores the track flags, which may have changed since the subscriptions were made.
void TouchRoutingManager::OnDisable() {
    GestureEvents& gestures = Gestures();
    gestures.onFingerDown.Unsubscribe(*this);
    gestures.onFingerUp.Unsubscribe(*this);
    gestures.onDragBegin.Unsubscribe(*this);
    gestures.onTap.Unsubscribe(*this);
    gestures.onLongPress.Unsubscribe(*this);
    gestures.onSwipe.Unsubscribe(*this);
}

/// The colliders of neighbouring pieces overlap. Of those that lie equally deep, the finger means the one
/// whose middle is nearest.
std::vector<Object*> TouchRoutingManager::PickAll(Vec2 screenPos) const {
    const Vec2 point = ScreenToWorld(screenPos);
    std::vector<Object*> hits = RaycastAll(screenPos, ~ignoreLayers1);
    // Lower z sorts first, and distance decides only between exactly equal depths. Hits at z 1
    // with distances 30 and 10, and one at z 2 with distance 0, come out as 10, 30, 0.
    std::ranges::stable_sort(hits, {}, [point](const Object* hit) {
        return std::pair{hit->WorldZ(), glm::distance(hit->WorldPosition(), point)};
    });
    return hits;
}

// The front hit alone counts. If it lacks the component that PickComponent wants, the touch is
// dropped, not passed to an object behind it.
Object* TouchRoutingManager::PickObject(Vec2 screenPos) const {
    const std::vector<Object*> hits = PickAll(screenPos);
    return hits.empty() ? nullptr : hits.front();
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
    // The long-pressed tile hears the release even when the finger has since left it. The field is
    // read after the raise above, so a listener that clears it there also stops this one.
    if (const Ref<Tile> pressed = Game().Board().longPressTiles) {
        pressed->Owner().Require<QLTouchHandler>().RaiseFingerUp(pointer.finger, pointer.position);
    }
}

void TouchRoutingManager::RouteTap(const Pointer& pointer, int tapCount) {
    if (auto* handler = PickComponent<QLTouchHandler>(pointer.position)) {
        handler->RaiseTap(pointer.finger, pointer.position, tapCount);
    }
}

void TouchRoutingManager::RouteLongPress(const Pointer& pointer) {
    if (auto* handler = PickComponent<QLTouchHandler>(pointer.position)) {
        handler->RaiseLongPress(pointer.finger, pointer.position);
    }
}

void TouchRoutingManager::RouteSwipe(const Pointer& pointer, Vec2 velocity) {
    // By the time a swipe is recognised the finger has moved on, so the object is looked up where
    // it went down.
    if (auto* handler = PickComponent<SwipeHandler>(pointer.pressPosition)) {
        handler->RaiseSwipe(pointer.finger, pointer.pressPosition, velocity);
    }
}

}  // namespace quillory
