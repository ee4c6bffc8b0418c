/// Touch components that can be put on scene objects. No scene of the game has them.
#pragma once

#include "engine/input/pointer.h"
#include "widgets/touch_component.h"

namespace quillory {

/// Remembers which object a drag began on, for as long as the drag runs.
class TouchHandler : public Component {
public:
    int requiredTapCount = 0;
    int dragFingerIndex = TouchComponentBase::NO_FINGER;
    Ref<Object> selection;

    void OnEnable() override;
    void OnDisable() override;

    static Object* PickObject(Vec2 screenPos);
    static Vec2 GetWorldPos(Vec2 screenPos) { return ScreenToWorld(screenPos); }

private:
    void OnDragBegin(const Pointer& pointer);
    void OnDragEnd(const Pointer& pointer);
};

/// Hears from the touch router of each swipe that begins on its collider.
class SwipeHandler : public TouchComponentBase {
public:
    EventHandler<SwipeHandler> OnSwipe;
    Message message{"OnSwipe"};

    /// Of the last swipe, in pixels a second.
    Vec2 Velocity() const { return velocity; }
    void RaiseSwipe(int finger, Vec2 position, Vec2 swipeVelocity);

private:
    Vec2 velocity{0};
};

class FingerUpEventRelay : public Component, public PressHandler {
public:
    /// When a press on its object is released.
    Event<> onFingerUp;

    void OnPointerUp(const Pointer& /*pointer*/) override { onFingerUp.Raise(); }
};

}  // namespace quillory
