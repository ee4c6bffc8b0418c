/// Gestures of every finger, wherever it is. Subscribers hear of each after the controls under the finger.
#pragma once

#include "engine/event.h"
#include "engine/input/pointer.h"

namespace engine {

struct Pinch {
    /// Screen points.
    Vec2 first{0}, second{0};
    /// The change of the distance between them, in pixels.
    float delta = 0;
    /// Made by the mouse wheel: both points are the pointer's, and no finger goes down or up.
    bool byWheel = false;
};

struct GestureEvents {
    Event<const Pointer&> onFingerDown;
    /// With the seconds for which it was held. It comes before the end of the finger's drag or pinch.
    Event<const Pointer&, float> onFingerUp;
    /// With the number of quick taps in a row at this place.
    Event<const Pointer&, int> onTap;
    Event<const Pointer&> onLongPress;
    /// A quick drag has ended, at this velocity in pixels a second.
    Event<const Pointer&, Vec2> onSwipe;
    /// A move follows each begin at once, with the whole way from the press, so that nothing lags the finger.
    Event<const Pointer&> onDragBegin, onDragMove, onDragEnd;
    /// The first two fingers that are down, from when either drags. Their drags go on beside the pinch.
    Event<const Pinch&> onPinchBegin, onPinchMove, onPinchEnd;
};

GestureEvents& Gestures();

}  // namespace engine
