/*
 * Turns finger input into events for one object and lets a single finger own a drag. BeginDrag
 * starts listening for moves and the end, which are then matched against the owning finger, and
 * EndDrag stops listening. Each event stores its finger and position in the handler first, where
 * listeners read them.
 */
#include "puzzle/touch_handler.h"

#include "engine/input/gestures.h"

namespace quillory {

void QLTouchHandler::SetDragging(bool on) {
    dragging = on;
    // Unsubscribing first means that switching on twice does not leave two subscriptions.
    Gestures().onDragMove.Unsubscribe(*this);
    Gestures().onDragEnd.Unsubscribe(*this);
    if (!on) return;
    Gestures().onDragMove.Subscribe(*this, &QLTouchHandler::HearDragMove);
    Gestures().onDragEnd.Subscribe(*this, &QLTouchHandler::HearDragEnd);
}

bool QLTouchHandler::BeginDrag(int finger, Vec2 position) {
    if (!canHandle) return false;
    isPieceFetched = false;
    if (dragging) return false;
    // Switched on before the event, so that a listener can refuse the drag by switching it off.
    SetDragging(true);
    Raise(OnDragBegin, dragBeginMessage, finger, position);
    return true;
}

bool QLTouchHandler::EndDrag() {
    if (!dragging) return false;
    SetDragging(false);
    Raise(OnDragEnd, dragEndMessage, fingerIndex, fingerPos);
    // Forgotten only after the event, whose listeners may still need the finger.
    fingerIndex = NO_FINGER;
    return true;
}

void QLTouchHandler::RaiseTap(int finger, Vec2 position, int taps) {
    // Stored even when the tap is then held back because another finger drags.
    tapCount = taps;
    RaiseUnlessOthersDrag(OnTap, message, finger, position);
}

void QLTouchHandler::RaiseLongPress(int finger, Vec2 position) {
    RaiseUnlessOthersDrag(OnLongPress, longPressMEssage, finger, position);
}

void QLTouchHandler::RaiseFingerUp(int finger, Vec2 position) {
    RaiseUnlessOthersDrag(OnFingerUp, fingerUpMessage, finger, position);
}

void QLTouchHandler::RaiseFingerDown(int finger, Vec2 position) {
    RaiseUnlessOthersDrag(OnFingerDown, fingerDownMessage, finger, position);
}

void QLTouchHandler::Raise(const EventHandler<QLTouchHandler>& event, const Message& named, int finger,
                           Vec2 position) {
    fingerIndex = finger;
    fingerPos = position;
    event.Raise(*this);
    Send(named);
}

/// A second finger would otherwise take the first one's place, and the drag would never hear its end.
void QLTouchHandler::RaiseUnlessOthersDrag(const EventHandler<QLTouchHandler>& event, const Message& named,
                                           int finger, Vec2 position) {
    if (!dragging || finger == fingerIndex) Raise(event, named, finger, position);
}

void QLTouchHandler::HearDragMove(const Pointer& pointer) {
    if (pointer.finger != fingerIndex) return;
    moveDelta = pointer.delta;
    Raise(OnDragMove, dragMoveMessage, pointer.finger, pointer.position);
}

void QLTouchHandler::HearDragEnd(const Pointer& pointer) {
    if (pointer.finger != fingerIndex) return;
    // EndDrag passes on the stored position, so the release point has to be in place first.
    fingerPos = pointer.position;
    EndDrag();
}

}  // namespace quillory
