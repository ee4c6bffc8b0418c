/*
 * Owns the one current world and runs its frames. AdvanceTime moves the clocks, Simulate runs
 * loads, hooks, tasks and tweens against them, and Sweep frees what was destroyed. Components join
 * through Enrol, which synchronises them at once or, during a build, holds them until Assemble
 * releases them together. They are listed by Ref, so a destroyed one is skipped until its entry is
 * dropped.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/statics.h"

namespace engine {
namespace {

/// Game time takes no longer step than this, so that a stall does not make animations jump to their end.
constexpr double LONGEST_GAME_STEP = 1.0 / 3;

World* current = nullptr;

void DropEmpty(std::vector<Ref<Component>>& list) {
    std::erase_if(list, [](const Ref<Component>& each) { return !each; });
}

}  // namespace

World::World() {
    if (current) throw std::logic_error("only one app can run at a time");
    current = this;
}

World::~World() {
    // The hooks that run here may still reach the world through Get, so `current` is cleared last.
    scenes.DestroyEverything();
    Sweep();
    ResetStatics();
    current = nullptr;
}

bool World::Exists() {
    return current != nullptr;
}

World& World::Get() {
    if (!current) throw std::logic_error("the engine was used while no app is running");
    return *current;
}

void World::AdvanceTime(double seconds, double rested) {
    rested = std::clamp(rested, 0.0, seconds);
    // Only the part that was not rest is capped. Of 2 s with 1.5 s rested, at a scale of 1, the
    // other 0.5 s counts as 1/3 s, which makes about 1.83 s of game time.
    const double gameSeconds = (std::min(seconds - rested, LONGEST_GAME_STEP) + rested) * time.scale;
    time.delta = static_cast<float>(gameSeconds);
    time.realDelta = static_cast<float>(seconds);
    time.now += gameSeconds;
    time.realNow += seconds;
    ++time.frame;
}

void World::Simulate() {
    // Forgotten each frame, so an update that still needs frames has to ask again.
    frameWanted = NEVER;
    scenes.LoadThoseDueThisFrame();
    RunStarts();
    RunUpdates(updating, &Component::Update);
    scheduler.RunDue();
    tweens.Advance();
    // Starts what the tasks, calls and tweens have woken, so that it gets its late update in this
    // frame.
    RunStarts();
    RunUpdates(lateUpdating, &Component::LateUpdate);
}

void World::RunStarts() {
    while (!awaitingStart.empty()) {
        for (const Ref<Component>& each : std::exchange(awaitingStart, {})) {
            // The order matters: `started` is set only for a component that is running. One listed
            // twice starts once.
            if (!each || !each->running || std::exchange(each->started, true)) continue;
            Guarded([&] { each->Start(); });
        }
    }
}

void World::RunUpdates(const std::vector<Ref<Component>>& list, void (Component::*hook)()) {
    // The list grows while hooks add components.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->running && component->started) Guarded([&] { (component->*hook)(); });
    }
    RunStarts();
}

void World::Sweep() {
    scheduler.Sweep();
    tweens.Sweep();
    if (graveyard.empty()) return;
    // The member is emptied before anything is freed, so a destructor that buries something more
    // does not change the list being cleared.
    std::exchange(graveyard, {}).clear();
    DropEmpty(updating);
    DropEmpty(lateUpdating);
}

double World::SecondsUntilDue() const {
    if (!awaitingStart.empty() || scenes.AnyLoadDue()) return 0;
    const double wanted = time.scale > 0 ? (frameWanted - time.now) / time.scale : NEVER;
    // A moment that has already passed gives a negative wait, which counts as 0.
    return std::max(0.0, std::min({wanted, scheduler.SecondsUntilDue(), tweens.SecondsUntilDue()}));
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
    for (const Object* object : ActiveObjects()) {
        for (Component* component : object->Components()) {
            // Checked per component, because an earlier hook may have deactivated the object.
            if (component->awake && object->ActiveInHierarchy()) Guarded([&] { hook(*component); });
        }
    }
}

void World::Assemble(const std::function<void()>& build) {
    ++assembling;
    try {
        build();
    } catch (...) {
        // After a failed outermost build its components are not woken, and the next build must not
        // release them. A nested failure leaves the list to the outer build.
        if (--assembling == 0) held.clear();
        throw;
    }
    if (--assembling == 0) Guarded([this] { ReleaseHeld(); });
}

void World::ReleaseHeld() {
    const std::vector<Ref<Component>> released = std::exchange(held, {});
    const auto forEach = [&](auto step) {
        for (const Ref<Component>& each : released) {
            if (each) step(*each);
        }
    };
    // Three full passes, so that no component wakes while another of the same build is still held,
    // and none is synchronised before all have had their chance to wake. Each pass checks the
    // references again, since a hook may destroy a later component.
    forEach([](Component& each) { each.held = false; });
    forEach([](Component& each) { each.WakeIfDue(); });
    forEach([](Component& each) { each.Synchronise(); });
}

void World::Enrol(Component& component, bool updates, bool lateUpdates) {
    if (updates) updating.emplace_back(component);
    if (lateUpdates) lateUpdating.emplace_back(component);
    component.held = assembling > 0;
    if (component.held) {
        held.emplace_back(component);
    } else {
        component.Synchronise();
    }
}

}  // namespace engine
