/// The standard easing curves.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    SineInOut,
    QuadOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuintOut,
    ExpoIn,
    ExpoOut,
    CircIn,
    BackOut,
    BackInOut,
};

/// Exactly 0 at or before `t` = 0, and exactly 1 at or after `t` = 1.
float Eased(Ease ease, float t);

}  // namespace engine
