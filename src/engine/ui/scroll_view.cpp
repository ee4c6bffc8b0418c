/*
 * Scrolls by moving the content's anchored position along one axis, between the two limits that
 * GetTravel works out afresh from the current rectangles. A drag sets the position directly while
 * LateUpdate measures its speed; once the finger is gone, LateUpdate lets Coast spring back, fling
 * on or work off the wheel. Finger, velocity and remaining wheel travel are the shared state, and
 * jumping to a position clears the last two so that nothing carries the content away again.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/system.h"

namespace engine {
namespace {

constexpr float RESTING_SPEED = 6;
constexpr float RESTING_DISTANCE = 0.25f;
constexpr float RUBBER_GIVE = 0.55f;
/// How quickly, a second, the measured speed follows the finger and the content follows the wheel.
constexpr float SPEED_TRACKING = 20;
constexpr float WHEEL_TRACKING = 18;
constexpr float UNITS_PER_NOTCH = 200;

/// How far the content follows a finger that is `beyond` its end: ever less, and never a whole view.
float Rubber(float beyond, float viewLength) {
    // In a view 100 long, a finger 100 beyond the end moves the content about 35.
    return std::copysign((1 - 1 / (std::abs(beyond) * RUBBER_GIVE / viewLength + 1)) * viewLength, beyond);
}

/// One step of a critically damped spring; `offset` is the distance from its rest.
void Spring(float& offset, float& velocity, float settleSeconds, float seconds) {
    // This is the exact solution for the step, not an approximation, so long frames do not make it
    // overshoot or blow up. Push must be taken from the old offset and velocity, before either is
    // changed.
    const float rate = 2 / settleSeconds;
    const float decay = std::exp(-rate * seconds);
    const float push = (velocity + rate * offset) * seconds;
    velocity = (velocity - rate * push) * decay;
    offset = (offset + push) * decay;
}

}  // namespace

ScrollView::ScrollView(Object& content, Axis axis) : content(content), axis(axis) {}

float ScrollView::Position() const {
    return Along(content->AnchoredPosition());
}

void ScrollView::SetPosition(float position) {
    const Vec2 now = content->AnchoredPosition();
    content->SetAnchoredPosition(axis == Axis::Horizontal ? Vec2{position, now.y} : Vec2{now.x, position});
}

ScrollView::Travel ScrollView::GetTravel() const {
    const Rect view = Owner().LocalRect();
    const Rect placed = content->ToParent(view).Bounds(content->RectWithin(view));
    // The position at which the content's left or bottom edge meets the view's.
    const float atNearEnd = Position() + Along(view.min - placed.min);
    const float hidden = Along(placed.Size() - view.Size());
    // Content 300 long in a view of 100 hides 200, so it may travel from 200 below the near end's
    // position up to it.
    if (hidden > 0) return {atNearEnd - hidden, atNearEnd};
    // Shorter content has a single resting place: 60 in a view of 100 gives a hidden length of
    // -40, and a pivot of 0.5 rests it 20 from the near edge.
    const float rest = atNearEnd - hidden * Along(content->Pivot());
    return {rest, rest};
}

float ScrollView::NormalizedPosition() const {
    const Travel travel = GetTravel();
    // Runs against the position, which is highest when the near end shows. Content that cannot
    // travel answers 0 instead of dividing by zero.
    return travel.max > travel.min ? (travel.max - Position()) / (travel.max - travel.min) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    const Travel travel = GetTravel();
    SetPosition(Lerp(travel.max, travel.min, position));
    velocity = 0;
    wheelRemaining = 0;
}

void ScrollView::ScrollToShow(const Object& item) {
    // Brings the item's centre into the view's space, whatever lies between them; the offset is
    // then how far the content must move to centre it.
    const Affine itemToView = Owner().LocalToWorld().Inverse() * item.LocalToWorld();
    const Vec2 offset = Owner().LocalRect().Centre() - itemToView.Point(item.LocalRect().Centre());
    const Travel travel = GetTravel();
    SetPosition(std::clamp(Position() + Along(offset), travel.min, travel.max));
    velocity = 0;
    wheelRemaining = 0;
}

float ScrollView::FingerPosition(const Pointer& pointer) const {
    return Along(Owner().LocalToWorld().Inverse().Point(ScreenToWorld(pointer.position)));
}

bool ScrollView::WantsDrag(const Pointer& pointer) const {
    const Vec2 moved = glm::abs(pointer.position - pointer.pressPosition);
    // An exactly diagonal movement counts as horizontal.
    return (moved.x >= moved.y) == (axis == Axis::Horizontal);
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    if (!Running()) return;
    finger = pointer.finger;
    // Measured from where the finger went down, not from where the drag was recognised, so the
    // content catches up with the distance already moved.
    grip = Position() - FingerPosition({.position = pointer.pressPosition});
    lastPosition = Position();
    velocity = 0;
    wheelRemaining = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (pointer.finger != finger) return;
    const Travel travel = GetTravel();
    const float wanted = grip + FingerPosition(pointer);
    const float within = std::clamp(wanted, travel.min, travel.max);
    // Only the part beyond an end is damped, so the content moves one to one with the finger in
    // between.
    SetPosition(elasticity > 0 ? within + Rubber(wanted - within, Along(Owner().Size())) : within);
    onDrag.Raise(pointer);
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    if (pointer.finger != finger) return;
    finger = NO_FINGER;
    onEndDrag.Raise(pointer);
}

bool ScrollView::WantsWheel(bool alongRows) const {
    // A vertical view takes the wheel in either direction, a horizontal one just along rows.
    return takesWheel && (alongRows || axis == Axis::Vertical);
}

void ScrollView::OnWheel(float notches) {
    if (Dragging()) return;
    velocity = 0;
    // Notches add up here and Coast spreads the movement over the coming frames.
    wheelRemaining += notches * (axis == Axis::Vertical ? -UNITS_PER_NOTCH : UNITS_PER_NOTCH);
}

void ScrollView::OnDisable() {
    finger = NO_FINGER;
    velocity = 0;
    wheelRemaining = 0;
}

void ScrollView::LateUpdate() {
    const float seconds = Time().realDelta;
    // The measured speed below is divided by the frame's time.
    if (!content || seconds <= 0) return;
    if (!Dragging()) {
        Coast(seconds);
    } else if (inertia) {
        // Moves part of the way to the latest speed, a third at 60 frames a second, so one uneven
        // frame does not decide the fling.
        velocity = Lerp(velocity, (Position() - lastPosition) / seconds, Clamp01(seconds * SPEED_TRACKING));
    }
    lastPosition = Position();
}

// Beyond an elastic end the spring alone acts, and any wheel travel waits until the content is
// back. Otherwise the fling and the wheel are added together.
void ScrollView::Coast(float seconds) {
    const Travel travel = GetTravel();
    float position = Position();
    const float within = std::clamp(position, travel.min, travel.max);
    if (float beyond = position - within; beyond != 0 && elasticity > 0) {
        Spring(beyond, velocity, elasticity, seconds);
        // The spring approaches its rest without quite reaching it, so a small, slow remainder is
        // set to zero.
        if (std::abs(beyond) < RESTING_DISTANCE && std::abs(velocity) < RESTING_SPEED) beyond = velocity = 0;
        return SetPosition(within + beyond);
    }
    // The power makes the slowing independent of the frame rate: at 0.135, a speed of 1000 is 135
    // after a second of short or long frames.
    velocity *= std::pow(decelerationRate, seconds);
    if (!inertia || std::abs(velocity) < RESTING_SPEED) velocity = 0;
    // Taking a share of the rest would go on forever, so the last unit is moved in one go.
    const bool lastTurn = std::abs(wheelRemaining) < 1;
    const float turned = lastTurn ? wheelRemaining : wheelRemaining * Clamp01(seconds * WHEEL_TRACKING);
    wheelRemaining -= turned;
    position += velocity * seconds + turned;
    // A fling may run past an elastic end, where the spring takes over in the next frame; the
    // wheel stops at the end.
    SetPosition(elasticity > 0 && turned == 0 ? position : std::clamp(position, travel.min, travel.max));
}

}  // namespace engine
