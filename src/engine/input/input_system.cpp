/*
 * Turns platform events into presses, drags, taps, swipes and pinches. BeginFrame clears the back
 * key and raises what time alone brings about, so it has to run before the frame's events are
 * handled. Handle passes finger events to Down, Move and Up, which keep the finger list, tell the
 * router and then raise the gesture events. The instance registers itself on construction, and the
 * free functions at the end reach it through Get.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/system.h"
#include "engine/ui/input_field.h"

namespace engine {
namespace {

constexpr double LONG_PRESS_SECONDS = 1;
constexpr double NEXT_TAP_SECONDS = 0.35;
constexpr float NEXT_TAP_PIXELS = 40;
constexpr float LONGEST_SWIPE_SECONDS = 0.4f;
constexpr float SHORTEST_SWIPE_PIXELS = 80;
/// The wheel's pinch ends when the wheel has rested this long.
constexpr double WHEEL_REST_SECONDS = 0.2;
/// One notch spreads the pinch by this fraction of the screen's height.
constexpr float PINCH_PER_NOTCH = 0.04f;

InputSystem* current = nullptr;

void HandleKey(const platform::InputEvent& event) {
    using Kind = platform::InputEvent::Kind;
    InputField* field = InputField::Focused();
    if (!field) return;
    if (event.kind == Kind::Text) field->Type(event.text);
    if (event.kind == Kind::Backspace) field->EraseLast();
    if (event.kind == Kind::Enter) field->Submit();
}

}  // namespace

InputSystem::InputSystem() {
    current = this;
}

InputSystem::~InputSystem() {
    current = nullptr;
}

InputSystem& InputSystem::Get() {
    if (!current) throw std::logic_error("input was asked for while no app is running");
    return *current;
}

void InputSystem::BeginFrame() {
    backPressed = false;
    if (pinch && pinch->byWheel && Time().realNow - lastWheelAt >= WHEEL_REST_SECONDS) EndPinch();
    for (Finger& finger : fingers) {
        if (finger.dragging || Time().realNow - finger.downAt < LONG_PRESS_SECONDS) continue;
        // The flag is set as the event is raised, so a press gives at most one. It also keeps the
        // release from counting as a tap, though the finger may still go on to drag.
        if (!std::exchange(finger.longPressed, true)) gestures.onLongPress.Raise(finger.pointer);
    }
}

void InputSystem::Handle(const platform::InputEvent& event) {
    using Kind = platform::InputEvent::Kind;
    // Platform points count y down from the top: on a screen 1000 pixels high, 200 becomes 800.
    const Vec2 position{event.x, ScreenSize().y - event.y};
    switch (event.kind) {
        case Kind::FingerDown: return Down(event.finger, position);
        case Kind::FingerMove: return Move(event.finger, position);
        case Kind::FingerUp: return Up(event.finger, position);
        case Kind::Hover: return router.Hover(lastPosition = position);
        case Kind::Wheel: return Wheel(position, event.notches);
        case Kind::Back: backPressed = true; return;
        default: Guarded([&] { HandleKey(event); });
    }
}

InputSystem::Finger* InputSystem::Find(int number) {
    const auto found =
        std::ranges::find_if(fingers, [&](const Finger& each) { return each.pointer.finger == number; });
    return found == fingers.end() ? nullptr : &*found;
}

void InputSystem::Down(int number, Vec2 position) {
    // The device lost this finger's release.
    if (const Finger* stale = Find(number)) Up(number, stale->pointer.position);
    // A refused finger never enters the list, so its later moves and release find nothing and are
    // dropped too.
    if (!multiTouch && !fingers.empty()) return;
    // This must come before the finger joins the list: ContinuePinch reads two fingers whenever a
    // pinch exists, and the wheel's pinch has none.
    if (pinch && pinch->byWheel) EndPinch();

    const Pointer pointer{number, position, position};
    fingers.push_back({pointer, Time().realNow});
    router.Down(pointer);
    gestures.onFingerDown.Raise(pointer);
}

void InputSystem::Move(int number, Vec2 position) {
    Finger* finger = Find(number);
    if (!finger || finger->pointer.position == position) return;
    Pointer& pointer = finger->pointer;
    if (!finger->dragging && glm::distance(position, pointer.pressPosition) < DRAG_THRESHOLD) {
        pointer.position = position;
        return;
    }
    const bool begins = !std::exchange(finger->dragging, true);
    // Tested at every dragging move, so a finger that was already dragging alone starts the pinch
    // when it next moves after a second one lands. Fingers from the third on cannot start one.
    if (!pinch && fingers.size() >= 2 && finger - fingers.data() < 2) {
        // Taken before this move is stored, so that the first onPinchMove carries the change this
        // move makes.
        pinch = {fingers[0].pointer.position, fingers[1].pointer.position};
        gestures.onPinchBegin.Raise(*pinch);
    }
    // Pressed at x 100, seen at 106 and then at 112, a drag begins with a delta of 12 and not 6,
    // which makes up for the step that raised no event.
    pointer.delta = position - (begins ? pointer.pressPosition : pointer.position);
    pointer.position = position;
    if (begins) {
        router.BeginDrag(pointer);
        gestures.onDragBegin.Raise(pointer);
    }
    router.Drag(pointer);
    gestures.onDragMove.Raise(pointer);
    ContinuePinch();
}

void InputSystem::Up(int number, Vec2 position) {
    // The release may itself carry the finger past the threshold, so its last stretch is played as
    // a move first and can still turn a tap into a drag.
    Move(number, position);
    const Finger* found = Find(number);
    if (!found) return;
    // A copy, because erasing from the list invalidates the pointer that was found.
    const Finger finger = *found;
    const std::ptrdiff_t index = found - fingers.data();
    fingers.erase(fingers.begin() + index);
    lastPosition = position;

    const auto heldSeconds = static_cast<float>(Time().realNow - finger.downAt);
    router.Up(finger.pointer);
    gestures.onFingerUp.Raise(finger.pointer, heldSeconds);
    if (index < 2) EndPinch();
    RecogniseRelease(finger, heldSeconds);
}

void InputSystem::RecogniseRelease(const Finger& finger, float heldSeconds) {
    const Pointer& pointer = finger.pointer;
    if (finger.dragging) {
        gestures.onDragEnd.Raise(pointer);
        const Vec2 way = pointer.position - pointer.pressPosition;
        // The velocity is the mean over the whole press: 120 pixels in 0.2 seconds give 600 pixels
        // a second.
        if (heldSeconds > 0 && heldSeconds <= LONGEST_SWIPE_SECONDS &&
            glm::length(way) >= SHORTEST_SWIPE_PIXELS) {
            gestures.onSwipe.Raise(pointer, way / heldSeconds);
        }
    } else if (!finger.longPressed) {
        // Both exchanges stand outside the && below, which could skip the second, so that every
        // tap stores its time and its place. Releases in one place at 1.0, 1.3 and 1.6 seconds
        // count 1, 2, 3, and one at 2.0 starts again at 1.
        const bool soon = Time().realNow - std::exchange(lastTapAt, Time().realNow) <= NEXT_TAP_SECONDS;
        const bool near = glm::distance(std::exchange(lastTapPosition, pointer.position), pointer.position) <=
                          NEXT_TAP_PIXELS;
        tapsInARow = soon && near ? tapsInARow + 1 : 1;
        gestures.onTap.Raise(pointer, tapsInARow);
    }
}

void InputSystem::ContinuePinch() {
    if (!pinch) return;
    const Vec2 first = fingers[0].pointer.position;
    const Vec2 second = fingers[1].pointer.position;
    pinch = {first, second, glm::distance(first, second) - glm::distance(pinch->first, pinch->second)};
    // The change is zero when a third finger made the move, or when the two keep their distance.
    if (pinch->delta != 0) gestures.onPinchMove.Raise(*pinch);
}

void InputSystem::EndPinch() {
    if (const std::optional<Pinch> ended = std::exchange(pinch, std::nullopt))
        gestures.onPinchEnd.Raise(*ended);
}

void InputSystem::Wheel(Vec2 position, float notches) {
    if (!fingers.empty() || PointerRouter::Wheel(position, notches)) return;
    const bool begins = !pinch;
    lastPosition = position;
    lastWheelAt = Time().realNow;
    pinch = {position, position, 0, true};
    if (begins) gestures.onPinchBegin.Raise(*pinch);
    // Both points are the same, so the spread lies in the delta alone: one notch on a screen 1000
    // pixels high gives 40 pixels.
    pinch->delta = notches * PINCH_PER_NOTCH * ScreenSize().y;
    gestures.onPinchMove.Raise(*pinch);
}

GestureEvents& Gestures() {
    return InputSystem::Get().gestures;
}

bool BackKeyPressed() {
    return InputSystem::Get().backPressed;
}

void SetMultiTouch(bool on) {
    InputSystem::Get().multiTouch = on;
}

Vec2 PointerPosition() {
    return InputSystem::Get().PointerPosition();
}

}  // namespace engine
