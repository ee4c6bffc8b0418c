/*
 * Zooms the board's view about a point, with resistance beyond the limits and a spring back to
 * them. A pinch or the wheel asks for permission at its begin, each move becomes a bounded step of
 * scale, and both the steps and the spring go through ZoomAbout. That method hangs the container
 * under parentObject for a moment, scales the parent and clamps the position. The midpoint of the
 * last step is kept, because the spring may use it as its pivot.
 */
#include "engine/input/input.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/input_manager.h"
#include "puzzle/touch_handler.h"
#include "puzzle_screens/preview_controller.h"

namespace quillory {

namespace {

/// The zoom gives way by up to this factor beyond either limit.
constexpr float OVERSHOOT = 1.49f;
// The scale can thus stretch from 0.8 / 1.49, about 0.54, up to 1.333 x 1.49, about 1.99. One step
// changes it by at most 0.163.
constexpr float ROOM_ABOVE = QLInputManager::MAXSCALE * (OVERSHOOT - 1);
constexpr float ROOM_BELOW = QLInputManager::MIN_SCALE * (1 - 1 / OVERSHOOT);
constexpr float LARGEST_STEP = ROOM_ABOVE / 4;
/// For fingers that spread by the screen's height.
constexpr float ZOOM_PER_SCREEN = 0.333f / 0.25f;
constexpr float LONGEST_SPRING_SECONDS = 0.35f;

/// From 0 within the limits up to 1 where the zoom stops giving way.
float ZoomOvershoot(float scale) {
    // At most one of the two is positive. A scale of 1.66 lies 0.327 above the limit, half of the
    // 0.653 there, and gives about 0.5.
    return Clamp01(std::max((scale - QLInputManager::MAXSCALE) / ROOM_ABOVE,
                            (QLInputManager::MIN_SCALE - scale) / ROOM_BELOW));
}

}  // namespace

PreviewController* QLInputManager::PickPreviewController(Vec2 point) const {
    const Object* hit = Raycast(point, ~ignoreLayers);
    return hit ? hit->GetInParents<PreviewController>() : nullptr;
}

/// The wheel never moves a piece, so it may zoom over one.
bool QLInputManager::MayZoomByWheel(Vec2 point) const {
    const Object* hit = Raycast(point);
    return IsInPlayArea(point) && !GraphicAt(point) && (!hit || hit->Get<QLTouchHandler>());
}

/// In the world.
Vec2 QLInputManager::PlayAreaCentre() const {
    return ScreenToWorld(PlayAreaSize() / 2.0f);
}

void QLInputManager::HandleOnPinchBegin(const Pinch& pinch) {
    // The wheel is judged at one point, while both fingers have to be on free ground.
    const bool permitted = pinch.byWheel ? MayZoomByWheel(pinch.first)
                                         : GetPinchZoomAndDragPermission(pinch.first) &&
                                               GetPinchZoomAndDragPermission(pinch.second);
    canPinch = permitted && IsSwitchedOn(ZOOM_KEY);
    if (canPinch) StopSprings();
}

void QLInputManager::HandleOnPinchMove(const Pinch& pinch) {
    // The preview is asked before canPinch, so it can be zoomed even where the board may not be or
    // while board zoom is switched off.
    PreviewController* preview = PickPreviewController(pinch.first);
    if (preview && PickPreviewController(pinch.second)) {
        return preview->OnPinchMove(pinch.first, pinch.second, pinch.delta);
    }
    if (!canPinch || !IsInPlayArea(pinch.first) || !IsInPlayArea(pinch.second)) return;
    Game().EndTutorial();
    // Fingers that spread by a tenth of the screen's height ask for a step of about 0.133.
    ZoomCanvasContainer(pinch.first, pinch.second, pinch.delta / engine::ScreenSize().y * ZOOM_PER_SCREEN);
}

/// No finger lifts at the end of the wheel's pinch.
void QLInputManager::HandleOnPinchEnd(const Pinch& pinch) {
    if (pinch.byWheel) HandleOnFingerUp();
    canPinch = false;
}

void QLInputManager::ZoomCanvasContainer(Vec2 pos1, Vec2 pos2, float d) {
    midPoint = ScreenToWorld((pos1 + pos2) / 2.0f);
    scale_factor = std::clamp(d, -LARGEST_STEP, LARGEST_STEP);
    const float scale = BorderCanvasContainer->Scale().x;
    // Only a step that leads further out is resisted; the way back is free. From 1.6 a step of
    // 0.06 would reach 1.66, where the overshoot is 0.5, so about 0.015 of it is applied.
    const bool resisted = d > 0 ? scale + scale_factor > MAXSCALE : scale < MIN_SCALE;
    const float ease = resisted ? 1 - ZoomOvershoot(scale + scale_factor) : 1;
    ZoomAbout(resisted && d < 0 ? PlayAreaCentre() : midPoint, scale + scale_factor * ease * ease);
}

/// The point of the board under the pivot stays there, as far as the limits allow.
void QLInputManager::ZoomAbout(Vec2 pivot, float scale) {
    Object& container = *BorderCanvasContainer;
    Object& canvas = *container.Parent();
    if (parentObject->Parent() != &canvas) parentObject->SetParent(canvas);
    // With the parent at the container's own scale, the scale that the parent gets next becomes
    // the container's scale.
    parentObject->SetScale(container.Scale());
    container.SetParent(*parentObject);
    scaleFromPosition(container, scale, pivot);
    container.SetParent(canvas);

    // The limits depend on the scale, so they are applied after it has changed. At 0.8 or less
    // this puts the board at its rest position.
    container.SetLocalPosition(WithinLimits(container.LocalPosition()));
    MoveGameplayAlong();
}

void QLInputManager::scaleFromPosition(Object& container, float scale, Vec2 pivot) {
    if (pivot != prevPos) {
        // Moving the parent drags the container along, so its place is noted and restored. For an
        // unchanged pivot the parent already lies right.
        const Vec2 place = container.WorldPosition();
        parentObject->SetWorldPosition(pivot);
        container.SetWorldPosition(place);
        prevPos = pivot;
    }
    parentObject->SetScale(scale);
}

void QLInputManager::SpringToZoomEdge() {
    // A second finger that lifts must not start the spring again.
    if (isZooming) return;
    const float scale = BorderCanvasContainer->Scale().x;
    // An overshoot of 0.5 springs back in 0.175 seconds. Within the limits the time is 0, and the
    // task goes straight to SpringToEdge.
    StartTask(&QLInputManager::ZoomSpringAnimation, std::clamp(scale, MIN_SCALE, MAXSCALE),
              LONGEST_SPRING_SECONDS * ZoomOvershoot(scale));
}

Task QLInputManager::ZoomSpringAnimation(float target, float zoomTime) {
    if (zoomTime > 0) {
        isZooming = true;
        const float start = BorderCanvasContainer->Scale().x;
        const Vec2 pivot = start > target ? midPoint : PlayAreaCentre();
        float passed = Time().delta;
        while (passed < zoomTime) {
            ZoomAbout(pivot, Lerp(start, target, passed / zoomTime));
            co_await NextFrame();
            passed += Time().delta;
        }
        // The loop ends short of the target, so the last step sets it exactly.
        ZoomAbout(pivot, target);
        isZooming = false;
    }
    // Needed above all after a plain pan, where no zoom step has clamped the position.
    SpringToEdge();
}

}  // namespace quillory
