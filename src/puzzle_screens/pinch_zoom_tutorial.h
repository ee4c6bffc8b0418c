/// The hint that teaches the pinch: two hands spread over the board, again and again, until the player zooms
/// or its time is up. Once it has ended it never returns.
#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class PinchZoomTutorial : public Component {
public:
    /// The poses of one hand: local positions, and degrees.
    struct Side {
        Vec2 handClosed, handSpread, touchClosed, touchSpread;
        float lifted, pressed, shadowPressed;
    };
    static constexpr std::array<Side, 2> SIDES{{
        {{-330.4f, 84.8f}, {-407, 84.8f}, {-224.1f, 99.5f}, {-301.5f, 99.5f}, 0, -8, 8},
        {{50.1f, -90.8f}, {112, -124}, {-32.3f, -28.6f}, {30, -62}, 28.100006f, 20.100006f, 36.100006f},
    }};
    /// Of the zoom circle and the caption, while the hands are together.
    static constexpr float CLOSED_SCALE = 0.6f;

    Ref<Object> Hand1, Hand1Shadow, Hand2, Hand2Shadow;
    Ref<Object> ZoomCircle, OuterCircle, Text, TouchInput1, TouchInput2;

    void StartTutorial();
    void DeactiveTutorial();

private:
    struct Hand {
        Object &hand, &shadow, &touch;
        const Side& side;
    };

    // Each step starts the next when it ends; after RollBack comes ShowCircles again.
    void RotateHands();
    void ShowCircles();
    void ZoomIn();
    void RollBack();

    std::array<Hand, 2> Hands() const;
};

}  // namespace quillory
