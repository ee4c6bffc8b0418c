/// Raises the touches that the router brings to one object as events, and follows the finger of its drag.
#pragma once

#include "engine/input/pointer.h"
#include "widgets/touch_component.h"

namespace quillory {

class QLTouchHandler : public TouchComponentBase {
public:
    /// Off, no drag starts on any piece.
    static inline Static<bool> canHandle{true};

    EventHandler<QLTouchHandler> OnDragBegin, OnDragMove, OnDragEnd;
    EventHandler<QLTouchHandler> OnTap, OnLongPress, OnFingerUp, OnFingerDown;
    Message dragBeginMessage{"OnDragBegin"}, dragMoveMessage{"OnDragMove", false},
        dragEndMessage{"OnDragEnd"};
    Message message{"OnTap"}, longPressMEssage{"OnLongPress"};
    Message fingerUpMessage{"OnFingerUp"}, fingerDownMessage{"OnFingerDown"};

    /// The quick taps in a row that the last tap ended.
    int tapCount = 1;
    /// It has just been pulled out of the tray, and waits for that finger's drag.
    bool isPieceFetched = false;

    bool Dragging() const { return dragging; }
    /// Off ends a drag without any event.
    void SetDragging(bool on);
    Vec2 MoveDelta() const { return moveDelta; }

    bool BeginDrag(int finger, Vec2 position);
    bool EndDrag();
    void RaiseTap(int finger, Vec2 position, int taps);
    void RaiseLongPress(int finger, Vec2 position);
    void RaiseFingerUp(int finger, Vec2 position);
    void RaiseFingerDown(int finger, Vec2 position);

    void OnDisable() override { EndDrag(); }

private:
    void Raise(const EventHandler<QLTouchHandler>& event, const Message& named, int finger, Vec2 position);
    void RaiseUnlessOthersDrag(const EventHandler<QLTouchHandler>& event, const Message& named, int finger,
                               Vec2 position);
    void HearDragMove(const Pointer& pointer);
    void HearDragEnd(const Pointer& pointer);

    bool dragging = false;
    Vec2 moveDelta{0};
};

}  // namespace quillory
