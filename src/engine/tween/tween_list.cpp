/*
 * Owns the tweens and carries them from delay to completion. Advance first begins those whose
 * delay is over, then moves those that have begun. Ending a tween only marks it, and Sweep removes
 * the marked ones later, so tweens may be stopped or added from within a step.
 */
#include "engine/tween/tween_list.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/tween/tween_failure.h"

namespace engine {

Tweening& TweenList::Add(Component& owner, Object& target) {
    // Each tween is allocated on its own, so the returned reference survives the growth of the
    // vector while the caller is still chaining calls.
    return *tweens.emplace_back(std::make_unique<Tweening>(owner, target));
}

void TweenList::Stop(const Object& target) {
    for (const auto& tween : tweens) {
        if (tween->target.Get() == &target) tween->End();
    }
}

bool TweenList::Any(const Object& target) const {
    return std::ranges::any_of(
        tweens, [&](const auto& each) { return !each->Ended() && each->target.Get() == &target; });
}

/// All begin before any moves, so that one which is taken over cannot take a last step.
void TweenList::Advance() {
    // Steps may add tweens, which wait for the next Advance. The loop goes by index because such
    // an addition can move the vector's storage.
    const std::size_t count = tweens.size();
    const auto forEachAwake = [&](auto step) {
        for (std::size_t i = 0; i < count; ++i) {
            Tweening& tween = *tweens[i];
            if (tween.Ended() || !tween.target->ActiveInHierarchy()) continue;
            // One that fails ends; it would fail again every frame.
            if (!Guarded([&] { step(tween); })) tween.End();
        }
    };
    forEachAwake([this](Tweening& tween) { BeginIfDue(tween); });
    forEachAwake(Step);
}

/// One that has begun moves every frame; one that is paused with its target waits for something else.
double TweenList::SecondsUntilDue() const {
    // Stays at NEVER when no tween is awake, and is 0 as soon as one has begun.
    double soonest = NEVER;
    for (const auto& tween : tweens) {
        if (tween->Ended() || !tween->target->ActiveInHierarchy()) continue;
        if (tween->begun) return 0;
        const double left = tween->delay - tween->elapsed;
        soonest =
            std::min(soonest, tween->realTime ? std::max(0.0, left) : GameSecondsAsReal(Time().now + left));
    }
    return soonest;
}

void TweenList::BeginIfDue(Tweening& tween) {
    // Time counts only while the target is active, since Advance passes over the others; it goes
    // on counting after the beginning, for Step.
    tween.elapsed += tween.realTime ? Time().realDelta : Time().delta;
    if (tween.begun || !HasCome(tween.delay, tween.elapsed)) return;
    try {
        tween.from = tween.read(*tween.target);
    } catch (const std::exception& failure) {
        TweenLaunchFailed().Raise(failure.what());
        // Thrown on so that Advance ends the tween.
        throw;
    }
    if (tween.properties != Tweening::NONE) {
        for (const auto& other : tweens) {
            // The new tween is not yet marked as begun, so it does not end itself. Those still in
            // their delay are left alone and may take over in their turn.
            if (other->begun && (other->properties & tween.properties) && other->target == tween.target)
                other->End();
        }
    }
    tween.begun = true;
}

void TweenList::Step(Tweening& tween) {
    if (!tween.begun) return;
    // Time past the delay counts: with a delay of 0.2 and 0.25 elapsed, the first step is already
    // at 0.05.
    const double run = tween.elapsed - tween.delay;
    // A loop without duration ends like any other tween, as there is nothing to divide by.
    const bool repeats = tween.loops && tween.duration > 0;
    const bool finished = !repeats && HasCome(tween.duration, run);
    // A loop of 2 s that has run for 5 s is at 1 / 2 = 0.5.
    const double t = finished ? 1 : std::fmod(run, tween.duration) / tween.duration;
    tween.write(*tween.target, Lerp(tween.from, tween.to, Eased(tween.ease, static_cast<float>(t))));
    // The write runs outside code that may have ended this tween, and then the completion must not
    // run.
    if (!finished || tween.Ended()) return;
    // Ended before the completion runs, so the step finds this tween over and can start another on
    // the same target.
    tween.End();
    if (tween.completion) tween.completion();
}

void TweenList::Sweep() {
    // Destroys tweens, so it must not run inside Advance, which holds references and a count.
    std::erase_if(tweens, [](const auto& tween) { return tween->Ended(); });
}

Event<std::string>& TweenLaunchFailed() {
    static Event<std::string> event;
    return event;
}

void StopTweens(const Object& target) {
    World::Get().tweens.Stop(target);
}

bool IsTweening(const Object& target) {
    return World::Get().tweens.Any(target);
}

}  // namespace engine
