/// The interfaces through which a component hears fingers on its object.
///
/// A touch lands on the topmost graphic that is a ray-cast target, and goes to the nearest object at or above
/// it with a running handler of each kind; every handler on that object hears it.
#pragma once

#include "engine/geometry.h"

namespace engine {

/// Positions are screen points.
struct Pointer {
    int finger = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last event; at the beginning of a drag, since the press.
    Vec2 delta{0};
};

/// A finger that strays this many pixels from where it went down is dragging.
inline constexpr float DRAG_THRESHOLD = 10;

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// When the finger lifts, or when a drag takes it over.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// When it lifts over the same object without a drag having taken it.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}
};

class HoverHandler {
public:
    virtual ~HoverHandler() = default;

    virtual void OnPointerEnter() = 0;
    virtual void OnPointerExit() = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// False passes a beginning drag on to a handler further up. With none there, it comes back.
    virtual bool WantsDrag(const Pointer& /*pointer*/) const { return true; }
    /// OnDrag follows at once, with the same delta.
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    /// Columns are asked first; `alongRows` is set when none under the pointer wanted the wheel.
    virtual bool WantsWheel(bool alongRows) const = 0;
    virtual void OnWheel(float notches) = 0;
};

/// Hears presses on its object's collider, whatever graphics lie over it.
class ColliderHandler {
public:
    virtual ~ColliderHandler() = default;

    /// A press that began on the collider has ended, wherever the finger is now. Controls hear it afterwards.
    virtual void OnColliderReleased(const Pointer& pointer) = 0;
};

}  // namespace engine
