/*
 * Maps progress from 0 to 1 onto eased progress. The out curves are in curves run backwards from
 * the end, by way of `left`, and InOut joins two halves of one in curve.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// Gives an overshoot of a tenth, in the one-sided and the two-sided form.
constexpr float OVERSHOOT = 1.70158f;
constexpr float TWO_SIDED_OVERSHOOT = OVERSHOOT * 1.525f;

float Cubic(float t) {
    return t * t * t;
}

// Goes below 0 before it climbs to 1 at `t` = 1, which makes the overshoot.
float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

template <class Curve>
float InOut(Curve in, float t) {
    // The second half mirrors the first: Cubic at 0.75 gives 1 - 0.125 / 2 = 0.9375.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are set apart because some curves miss them: ExpoIn would give about 0.001 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::SineInOut: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
        case Ease::QuadOut: return 1 - left * left;
        case Ease::CubicIn: return Cubic(t);
        case Ease::CubicOut: return 1 - Cubic(left);
        case Ease::CubicInOut: return InOut(Cubic, t);
        case Ease::QuintOut: return 1 - Cubic(left) * left * left;
        case Ease::ExpoIn: return std::exp2(-10 * left);
        case Ease::ExpoOut: return 1 - std::exp2(-10 * t);
        case Ease::CircIn: return 1 - std::sqrt(1 - t * t);
        case Ease::BackOut: return 1 - Back(left, OVERSHOOT);
        case Ease::BackInOut: return InOut([](float u) { return Back(u, TWO_SIDED_OVERSHOOT); }, t);
    }
    return t;
}

}  // namespace engine
