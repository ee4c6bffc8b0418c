/// Moves a content object along one axis within this object's rectangle, with inertia and elastic ends.
#pragma once

#include "engine/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// The content is a child of this object, and its own rectangle is what scrolls. Content that is shorter
/// than the view rests where its pivot says.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    ScrollView(Object& content, Axis axis);

    bool inertia = true;
    /// The fraction of its speed that a fling keeps after one second.
    float decelerationRate = 0.135f;
    /// About how long the way back from beyond an end takes, in seconds; 0 makes the ends hard.
    float elasticity = 0.1f;
    bool takesWheel = true;
    /// The content's speed along the axis, in units a second.
    float velocity = 0;

    Event<const Pointer&> onDrag, onEndDrag;

    Object& Content() const { return *content; }
    bool Dragging() const { return finger != NO_FINGER; }

    /// 0 shows the content's left or bottom end and 1 the other; it goes beyond them when overscrolled.
    float NormalizedPosition() const;
    /// Also ends a fling.
    void SetNormalizedPosition(float position);
    /// Brings something within the content as near the middle as the ends allow, at once. Also ends a fling.
    void ScrollToShow(const Object& item);

    /// A drag across the axis is left to a handler further up, if there is one.
    bool WantsDrag(const Pointer& pointer) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool WantsWheel(bool alongRows) const override;
    void OnWheel(float notches) override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    static constexpr int NO_FINGER = -1;

    /// The content's anchored positions at which its far end and its near end meet those of the view.
    struct Travel {
        float min, max;
    };

    Travel GetTravel() const;
    float Position() const;
    void SetPosition(float position);
    float Along(Vec2 v) const { return axis == Axis::Horizontal ? v.x : v.y; }
    float FingerPosition(const Pointer& pointer) const;
    void Coast(float seconds);

    Ref<Object> content;
    Axis axis;
    int finger = NO_FINGER;
    /// The content's position less the finger's, while dragging.
    float grip = 0;
    float lastPosition = 0;
    /// What the wheel has asked for and the content has yet to move.
    float wheelRemaining = 0;
};

}  // namespace engine
