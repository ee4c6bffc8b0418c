/*
 * Starts drags and keeps the dragged pieces under their fingers. The start of a drag picks a
 * handler and records a grip, the offset from finger to piece; from then on the piece's position
 * is recomputed from that grip on drag moves and once more in LateUpdate. Because the position is
 * derived afresh and not accumulated, the repeated calls do no harm.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/touch_handler.h"
#include "puzzle/touch_routing_manager.h"

namespace quillory {

/// A piece just pulled out of the tray comes first. Any other must be the nearest hit, with no control over
/// it.
QLTouchHandler* TouchRoutingManager::ChooseDragged(Vec2 startPos) const {
    const std::vector<Object*> hits = PickAll(startPos);
    // Searches all hits, so a fetched piece wins even from beneath others. This comes before the
    // test for a control, since the pull starts on the tray, where a control may cover the point.
    for (const Object* hit : hits) {
        auto* handler = hit->Get<QLTouchHandler>();
        if (Game().isPiece && handler && handler->isPieceFetched && !handler->Dragging()) return handler;
    }
    if (hits.empty() || GraphicAt(startPos)) return nullptr;
    auto* nearest = hits.front()->Get<QLTouchHandler>();
    // A piece already held is not given to a second finger, nor is the hit behind it tried.
    return nearest && !nearest->Dragging() ? nearest : nullptr;
}

void TouchRoutingManager::RouteDragBegin(const Pointer& pointer) {
    QLTouchHandler* handler = canPinch ? nullptr : ChooseDragged(pointer.pressPosition);
    if (!handler || !handler->BeginDrag(pointer.finger, pointer.position)) return;

    // Keeps at most one grip per handler; two would set the piece to two places in turn.
    std::erase_if(grips, [handler](const Grip& grip) { return grip.handler.Get() == handler; });
    if (const std::optional<Vec2> pressed = ProjectBeside(handler->Owner(), pointer.pressPosition)) {
        // Measured from the press point, not from where the drag was recognised. A piece at (100,
        // 50) pressed at (90, 45) gets the offset (10, 5); with the finger at (200, 80) it lies at
        // (210, 85).
        grips.push_back({handler, handler->Owner().LocalPosition() - *pressed});
    }
    // Drops the subscription of an earlier drag, so that moves are not followed twice.
    handler->OnDragMove.Unsubscribe(*this);
    handler->OnDragMove.Subscribe(*this, &TouchRoutingManager::FollowFingers);
}

/// The board may have moved under a finger that has not.
void TouchRoutingManager::LateUpdate() {
    FollowFingers();
}

void TouchRoutingManager::FollowFingers() {
    // A drag can end without an event, so ended ones are found by asking. This runs even during a
    // pinch; the surviving grips stay, and their pieces rejoin the fingers afterwards.
    std::erase_if(grips, [](const Grip& grip) { return !grip.handler || !grip.handler->Dragging(); });
    if (canPinch) return;
    for (const auto& [handler, offset] : grips) {
        if (const std::optional<Vec2> finger = ProjectBeside(handler->Owner(), handler->FingerPos())) {
            handler->Owner().SetLocalPosition(*finger + offset);
        }
    }
}

std::optional<Vec2> TouchRoutingManager::ProjectBeside(const Object& dragged, Vec2 screenPos) const {
    const auto point = ProjectScreenPointOnDragPlane({dragged.WorldPosition(), dragged.WorldZ()}, screenPos);
    if (!point) return std::nullopt;
    // In the parent's units a grip's offset stays valid while the board moves or is scaled.
    return dragged.ParentToWorld().Inverse().Point(Vec2(*point));
}

/// Every camera looks straight along z, so no ray meets the two planes that contain that axis.
std::optional<glm::vec3> TouchRoutingManager::ProjectScreenPointOnDragPlane(glm::vec3 refPos,
                                                                            Vec2 screenPos) const {
    const Vec2 point = ScreenToWorld(screenPos);
    switch (dragPlaneType) {
        case DragPlaneType::Camera: return glm::vec3(point, refPos.z);
        case DragPlaneType::XY: return glm::vec3(point, dragPlaneOffset);
        case DragPlaneType::UseCollider:
            if (dragPlaneCollider &&
                std::ranges::count(RaycastAll(screenPos), &dragPlaneCollider->Owner()) > 0) {
                return glm::vec3(point, dragPlaneCollider->Owner().WorldZ());
            }
            break;
        case DragPlaneType::XZ:
        case DragPlaneType::ZY: break;
    }
    return std::nullopt;
}

}  // namespace quillory
