/*
 * Follows a drag by its finger, remembering the object under its press, and passes swipes on to
 * listeners.
 */
#include "puzzle/spare_touch_components.h"

#include "engine/input/collider.h"
#include "engine/input/gestures.h"

namespace quillory {

void TouchHandler::OnEnable() {
    Log("~~~ {} registers for the finger gesture events", Owner().Name());
    Gestures().onDragBegin.Subscribe(*this, &TouchHandler::OnDragBegin);
    Gestures().onDragEnd.Subscribe(*this, &TouchHandler::OnDragEnd);
}

void TouchHandler::OnDisable() {
    Gestures().onDragBegin.Unsubscribe(*this);
    Gestures().onDragEnd.Unsubscribe(*this);
}

Object* TouchHandler::PickObject(Vec2 screenPos) {
    return Raycast(screenPos);
}

void TouchHandler::OnDragBegin(const Pointer& pointer) {
    dragFingerIndex = pointer.finger;
    // The object is looked up where the finger went down, not where it has moved to since.
    selection = PickObject(pointer.pressPosition);
}

void TouchHandler::OnDragEnd(const Pointer& pointer) {
    // Another finger's drag may end meanwhile, and that must not clear the selection.
    if (pointer.finger != dragFingerIndex) return;
    selection = nullptr;
    dragFingerIndex = TouchComponentBase::NO_FINGER;
}

void SwipeHandler::RaiseSwipe(int finger, Vec2 position, Vec2 swipeVelocity) {
    // All three values are stored before the event is raised, so that a listener that reads
    // Velocity() gets this swipe's.
    fingerIndex = finger;
    fingerPos = position;
    velocity = swipeVelocity;
    OnSwipe.Raise(*this);
    Send(message);
}

}  // namespace quillory
