/*
 * Pans the board's view, fits it to the screen and keeps the list of groups being moved. Gesture
 * events set canDrag and canPinch, moves shift the border container against a growing resistance,
 * and a lifted finger starts the springs that bring the view back. The gameplay container is
 * copied from the border container after each pan step and again in LateUpdate. While a fit or the
 * board's start animation runs, the springs leave the view to it.
 */
#include "puzzle/input_manager.h"

#include <algorithm>

#include "core/utility.h"
#include "engine/input/input.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "puzzle/game_play_manager.h"

namespace quillory {

namespace {

constexpr float PLAY_AREA_SCALE = 1.25f;
/// How far beyond its limits the view gives way, as fractions of the play area.
constexpr Vec2 GIVE{1.0f / 4, 1.0f / 3};
constexpr float FIT_SECONDS = 1;
constexpr float FITTED_BACKGROUND_SCALE = 2.5f;

}  // namespace

Ref<QLInputManager> QLInputManager::Instance() {
    if (!_inputMgr) _inputMgr = FindComponent<QLInputManager>();
    return _inputMgr;
}

void QLInputManager::Awake() {
    _inputMgr = this;
    isHDDevice = Utility::IsHDDevice();
    parentObject = CreateObject("ZoomParentObject");
    const float screenWidth = (WorldSize().x - TRAY_WIDTH) * PLAY_AREA_SCALE;
    const float screenHeight = WORLD_HEIGHT * PLAY_AREA_SCALE;
    ScreenSize = {screenWidth, screenHeight};
}

void QLInputManager::OnEnable() {
    TouchRoutingManager::OnEnable();
    GestureEvents& gestures = Gestures();
    gestures.onPinchBegin.Subscribe(*this, &QLInputManager::HandleOnPinchBegin);
    gestures.onPinchMove.Subscribe(*this, &QLInputManager::HandleOnPinchMove);
    gestures.onPinchEnd.Subscribe(*this, &QLInputManager::HandleOnPinchEnd);
    gestures.onDragBegin.Subscribe(*this, &QLInputManager::HandleOnDragBegin);
    gestures.onDragMove.Subscribe(*this, &QLInputManager::HandleOnDragMove);
    gestures.onDragEnd.Subscribe(*this, &QLInputManager::HandleOnDragEnd);
    gestures.onFingerUp.Subscribe(*this, &QLInputManager::HandleOnFingerUp);
}

void QLInputManager::OnDisable() {
    GestureEvents& gestures = Gestures();
    gestures.onPinchBegin.Unsubscribe(*this);
    gestures.onPinchMove.Unsubscribe(*this);
    gestures.onPinchEnd.Unsubscribe(*this);
    gestures.onDragMove.Unsubscribe(*this);
    gestures.onDragEnd.Unsubscribe(*this);
    TouchRoutingManager::OnDisable();
}

void QLInputManager::LateUpdate() {
    // Tweens change only the border container, so this is what makes the pieces follow a spring or
    // a fit in each frame.
    MoveGameplayAlong();
    TouchRoutingManager::LateUpdate();
}

void QLInputManager::AttachGroupToFinger(int groupId) {
    activeTileGroups.push_back(groupId);
}

void QLInputManager::DetachGroupToFinger(int groupId) {
    // Removes every entry of the group, so a group that was attached twice is free after one
    // detach.
    std::erase(activeTileGroups, groupId);
}

bool QLInputManager::GroupAlreadyAttachedToFinger(int groupId) const {
    return std::ranges::count(activeTileGroups, groupId) > 0;
}

void QLInputManager::ResetInputManager() {
    activeTileGroups.clear();
}

bool QLInputManager::IsSwitchedOn(const char* key) {
    // A setting that was never stored counts as on, and a stored value other than 1 as off.
    return platform::Device::Current().preferences->GetInt(key, 1) == 1;
}

/// In screen pixels.
Vec2 QLInputManager::PlayAreaSize() const {
    // The tray takes 248 pixels of the width on an HD device and 124 otherwise.
    return engine::ScreenSize() - Vec2{isHDDevice ? TRAY_WIDTH : TRAY_WIDTH / 2, 0};
}

bool QLInputManager::IsInPlayArea(Vec2 point) const {
    return point.x < PlayAreaSize().x && point.y < PlayAreaSize().y;
}

bool QLInputManager::GetPinchZoomAndDragPermission(Vec2 point) const {
    // Anything under the point, be it a piece or a part of the interface, refuses the gesture.
    return IsInPlayArea(point) && !Raycast(point) && !GraphicAt(point);
}

Vec2 QLInputManager::WithinLimits(Vec2 position) const {
    // The larger the board, the further it may move: at scale 1 the slack is (1 - 0.8) / 2, a
    // tenth of ScreenSize to each side. At MIN_SCALE and below it is 0, which leaves REST_POSITION
    // as the only place.
    const Vec2 slack = ScreenSize * std::max(BorderCanvasContainer->Scale().x - MIN_SCALE, 0.0f) / 2.0f;
    return glm::clamp(position, REST_POSITION - slack, REST_POSITION + slack);
}

Vec2 QLInputManager::Overshoot(Vec2 position) const {
    // Each axis is measured by itself. Half a unit means an eighth of ScreenSize too far in x, or
    // a sixth in y.
    return glm::min(glm::abs(position - WithinLimits(position)) / (ScreenSize * GIVE), 1.0f);
}

/// On SD devices the gameplay canvas has half as many units.
void QLInputManager::MoveGameplayAlong() {
    GameplayCanvasContainer->SetScale(BorderCanvasContainer->Scale());
    GameplayCanvasContainer->SetLocalPosition(BorderCanvasContainer->LocalPosition() /
                                              (isHDDevice ? 1.f : 2.f));
}

/// A new gesture takes the view over from the springs of the last.
void QLInputManager::StopSprings() {
    StopTask(&QLInputManager::ZoomSpringAnimation);
    // A stopped task never reaches its own reset, and a flag left set would make SpringToZoomEdge
    // return without doing anything.
    isZooming = false;
    // Ending the tweens of a fit or of the start animation would leave the view stuck halfway.
    if (!isFittingToScreen && !Game().boardStartAnimationRunning) StopTweens(*BorderCanvasContainer);
}

void QLInputManager::HandleOnDragBegin(const Pointer& pointer) {
    // The point of the press decides, not the present one, so a drag that began on a piece never
    // turns into a pan.
    if (!IsSwitchedOn(PAN_KEY) || !GetPinchZoomAndDragPermission(pointer.pressPosition)) return;
    canDrag = true;
    panFinger = pointer.finger;
    StopSprings();
}

void QLInputManager::HandleOnDragMove(const Pointer& pointer) {
    // Only the finger that began the pan moves the view, and a pinch suspends it.
    const bool pans = canDrag && !canPinch && pointer.finger == panFinger;
    if (pans && IsInPlayArea(pointer.position)) MoveCanvasContainer(pointer.delta);
}

void QLInputManager::HandleOnDragEnd() {
    canDrag = false;
}

void QLInputManager::HandleOnFingerUp() {
    canDrag = canPinch = false;
    // The zoom springs back first, and its task then calls SpringToEdge for the position.
    if (!Game().boardStartAnimationRunning && !isFittingToScreen) SpringToZoomEdge();
}

void QLInputManager::MoveCanvasContainer(Vec2 delta) {
    const Vec2 position = BorderCanvasContainer->LocalPosition();
    // The resistance is taken at the place the step would reach. With an overshoot of 0.5 a
    // quarter of the step remains, and at 1 nothing does.
    const Vec2 ease = 1.0f - Overshoot(position + delta);
    BorderCanvasContainer->SetLocalPosition(position + delta * ease * ease);
    MoveGameplayAlong();
}

void QLInputManager::SpringToEdge() {
    if (BorderCanvasContainer->Scale().x < MIN_SCALE) return;
    const Vec2 position = BorderCanvasContainer->LocalPosition();
    const Vec2 overshoot = Overshoot(position);
    // The longest way back takes a second.
    const float seconds = std::max(overshoot.x, overshoot.y);
    // The worse axis sets the time for both: overshoots of 0.5 and 0.2 take half a second. Within
    // the limits no tween starts.
    if (seconds > 0) Tween(*BorderCanvasContainer).Move(WithinLimits(position), seconds).Ease(Ease::CubicOut);
}

void QLInputManager::FitToScreen() {
    if (isFittingToScreen) return;
    // This has to come before the flag is set, since StopSprings spares the container's tweens
    // during a fit and an old spring would pull against the new move.
    StopSprings();
    isFittingToScreen = true;
    const float seconds = FIT_SECONDS - 2 * Time().delta;
    Tween(*BorderCanvasContainer).Move(REST_POSITION, seconds).Ease(Ease::QuadOut);
    Tween(*BorderCanvasContainer).Scale(Vec2(1), seconds).Ease(Ease::QuadOut);
    // The three tweens last equally long, so the end of this one stands for the end of the whole
    // fit.
    Tween(*BackgroundCanvasContainer)
        .Scale(Vec2(FITTED_BACKGROUND_SCALE), seconds)
        .Ease(Ease::QuadOut)
        .Then(&QLInputManager::FittedToScreen);
}

void QLInputManager::FittedToScreen() {
    isFittingToScreen = false;
}

}  // namespace quillory
