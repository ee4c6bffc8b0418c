/*
 * Plays a looping pinch gesture as a chain of tweened steps: the hands press, the circles appear,
 * everything spreads, then the hands lift and return, and the circles appear again. In each step
 * one tween, on Hand1 or on ZoomCircle, carries the call that begins the next step. The loop has
 * no end of its own: DeactiveTutorial breaks it by switching the owner off, and stores the flag
 * that makes StartTutorial return at once from then on.
 */
#include "puzzle_screens/pinch_zoom_tutorial.h"

#include "platform/device.h"
#include "platform/preferences.h"

namespace quillory {
namespace {

// Becomes 1 when the hint ends, not when it begins, so a hint that is broken off before
// DeactiveTutorial runs is due again.
constexpr const char* SHOWN_KEY = "IsPinchZoomTutorialShown";

constexpr float LIFE_SECONDS = 15;
constexpr float PRESS_SECONDS = 0.34f;
constexpr float TOUCH_SECONDS = 0.08f;
constexpr float CIRCLE_SECONDS = 0.16f;
constexpr float SPREAD_SECONDS = 1;
constexpr float LIFT_SECONDS = 1.0f / 6;
constexpr float RETURN_SECONDS = 0.5f;

// Twice the zoom circle's scales of 0.6 and 1, so both circles grow by the same factor.
constexpr float OUTER_CLOSED_SCALE = 1.2f;
constexpr float OUTER_SPREAD_SCALE = 2;

/// The tween that starts the next step lasts two frames longer than those beside it.
float Outlasting(float seconds) {
    // The next step stops the neighbouring tweens, so it must not begin before they reach their
    // ends. At 60 frames a second, 0.16 becomes about 0.193.
    return seconds + 2 * Time().delta;
}

void SetActive(std::initializer_list<Ref<Object>> objects, bool active) {
    for (const auto& each : objects) each->SetActive(active);
}

void StopTweensOf(std::initializer_list<Ref<Object>> objects) {
    for (const auto& each : objects) StopTweens(*each);
}

}  // namespace

std::array<PinchZoomTutorial::Hand, 2> PinchZoomTutorial::Hands() const {
    return {{{*Hand1, *Hand1Shadow, *TouchInput1, SIDES[0]}, {*Hand2, *Hand2Shadow, *TouchInput2, SIDES[1]}}};
}

void PinchZoomTutorial::StartTutorial() {
    if (platform::Prefs().GetInt(SHOWN_KEY) == 1) return;
    Invoke(&PinchZoomTutorial::DeactiveTutorial, LIFE_SECONDS);
    RotateHands();
}

void PinchZoomTutorial::DeactiveTutorial() {
    // When the hint is ended early the delayed call is still waiting, and would end it a second
    // time.
    CancelInvoke(&PinchZoomTutorial::DeactiveTutorial);
    platform::Prefs().SetInt(SHOWN_KEY, 1);
    Owner().SetActive(false);
}

void PinchZoomTutorial::RotateHands() {
    SetActive({Hand1, Hand1Shadow, Hand2, Hand2Shadow, ZoomCircle, Text}, true);
    for (const auto& [hand, shadow, touch, side] : Hands()) {
        // Only the first hand carries the follow-up call; with both, the next step would start
        // twice.
        const bool leads = &hand == Hand1.Get();
        Tweening& press = Tween(hand).TurnTo(side.pressed, leads ? Outlasting(PRESS_SECONDS) : PRESS_SECONDS);
        press.Ease(Ease::CircIn);
        if (leads) press.Then(&PinchZoomTutorial::ShowCircles);
        Tween(shadow).TurnTo(side.shadowPressed, PRESS_SECONDS).Ease(Ease::CircIn);
    }
}

void PinchZoomTutorial::ShowCircles() {
    SetActive({ZoomCircle, OuterCircle, TouchInput1, TouchInput2, Text}, true);
    StopTweensOf({Hand1, Hand1Shadow, Hand2, Hand2Shadow});
    // The last round left these at their full scales, and they have to grow from nothing again.
    for (const auto& circle : {OuterCircle, TouchInput1, TouchInput2}) circle->SetScale(0);

    // From the second round on, RollBack has already brought this circle to 0.6, and the tween
    // merely times the step.
    Tween(*ZoomCircle)
        .Scale(Vec2(CLOSED_SCALE), Outlasting(CIRCLE_SECONDS))
        .Delay(CIRCLE_SECONDS)
        .Then(&PinchZoomTutorial::ZoomIn);
    Tween(*Text).Scale(Vec2(CLOSED_SCALE), CIRCLE_SECONDS).Delay(CIRCLE_SECONDS);
    Tween(*OuterCircle).Scale(Vec2(OUTER_CLOSED_SCALE), CIRCLE_SECONDS).Delay(CIRCLE_SECONDS);
    for (const auto& touch : {TouchInput1, TouchInput2}) Tween(*touch).Scale(Vec2(1), TOUCH_SECONDS);
}

void PinchZoomTutorial::ZoomIn() {
    StopTweensOf({Text, OuterCircle, TouchInput1, TouchInput2});
    Tween(*ZoomCircle).Scale(Vec2(1), Outlasting(SPREAD_SECONDS)).Then(&PinchZoomTutorial::RollBack);
    Tween(*Text).Scale(Vec2(1), SPREAD_SECONDS);
    Tween(*OuterCircle).Scale(Vec2(OUTER_SPREAD_SCALE), SPREAD_SECONDS);
    for (const auto& [hand, shadow, touch, side] : Hands()) {
        Tween(touch).Move(side.touchSpread, SPREAD_SECONDS);
        Tween(hand).Move(side.handSpread, SPREAD_SECONDS);
        Tween(shadow).Move(side.handSpread, SPREAD_SECONDS);
    }
}

void PinchZoomTutorial::RollBack() {
    StopTweensOf({Text, OuterCircle, TouchInput1, TouchInput2, Hand1, Hand1Shadow, Hand2, Hand2Shadow});
    SetActive({OuterCircle, TouchInput1, TouchInput2}, false);
    const auto rollBack = [this](Object& part, const Side& side, float degrees, float seconds) -> Tweening& {
        // The hand jumps up at once, waits, then turns down on its way back: the second goes from
        // 20.1 to 28.1 degrees and back to 20.1.
        part.SetRotation(side.lifted);
        Tween(part).TurnTo(degrees, seconds).Ease(Ease::CircIn).Delay(LIFT_SECONDS);
        return Tween(part).Move(side.handClosed, seconds).Delay(LIFT_SECONDS);
    };
    for (const auto& [hand, shadow, touch, side] : Hands()) {
        const bool leads = &hand == Hand1.Get();
        // The touch mark is switched off by now, so its jump back is not seen.
        touch.SetLocalPosition(side.touchClosed);
        Tweening& move =
            rollBack(hand, side, side.pressed, leads ? Outlasting(RETURN_SECONDS) : RETURN_SECONDS);
        if (leads) move.Then(&PinchZoomTutorial::ShowCircles);
        rollBack(shadow, side, side.shadowPressed, RETURN_SECONDS);
    }
    for (const auto& each : {ZoomCircle, Text}) Tween(*each).Scale(Vec2(CLOSED_SCALE), LIFT_SECONDS);
}

}  // namespace quillory
