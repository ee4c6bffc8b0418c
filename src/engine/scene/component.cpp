/*
 * Turns a component's switches and its object's activity into hook calls, and passes its tasks,
 * delayed calls and tweens to the world. Synchronise compares the state that should hold with
 * `running` and calls OnEnable or OnDisable on a difference, waking the component first if that is
 * due. SetEnabled and Remove change a flag and then go through it. Flags are written before the
 * hook they lead to, so a hook may call back into these methods without being run twice.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace engine {

std::string Component::TypeName() const {
    // The demangler allocates its result with malloc, so it is released with free and not delete.
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = full.get();
    // The search runs backwards from the first '<', so that a namespace inside template arguments
    // is not taken for the class's own: "engine::Ref<engine::Object>" gives "Ref<engine::Object>".
    // Without a '<' the whole name is searched.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

void Component::SetEnabled(bool on) {
    if (std::exchange(enabled, on) == on) return;
    LooksChanged();
    Synchronise();
}

void Component::Remove() {
    // Set before any hook, so a second Remove from inside OnDisable or OnDestroy does nothing, and
    // Synchronise can only switch the component off.
    if (std::exchange(removed, true)) return;
    Guarded([this] {
        Synchronise();
        Finish();
        CutLifeline();
        owner->Release(*this);
    });
}

void Component::WakeIfDue() {
    if (awake || held || removed || !owner->ActiveInHierarchy()) return;
    awake = true;
    Guarded([this] { Awake(); });
}

void Component::Synchronise() {
    WakeIfDue();
    const bool shouldRun = awake && enabled && !removed && owner->ActiveInHierarchy();
    if (std::exchange(running, shouldRun) == shouldRun) return;
    // Queued before OnEnable runs, and no longer once it has started: enabling it again later
    // brings no second Start.
    if (running && !started) World::Get().awaitingStart.emplace_back(this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    // A component that never woke gets no OnDestroy; clearing `awake` keeps a second call from
    // repeating it.
    if (std::exchange(awake, false)) Guarded([this] { OnDestroy(); });
}

bool Component::Receive(std::string_view message, const std::any& argument) {
    for (const auto& [name, handler] : messages) {
        // The first handler listed under a name takes the message; a later one with the same name
        // is not reached.
        if (name != message || removed) continue;
        Guarded([&, &handler = handler] { handler(argument); });
        return true;
    }
    return false;
}

TaskHandle Component::StartKeyedTask(StepKey key, Task task) {
    // Looks at the object's activity and not at `enabled`, so a disabled component on an active
    // object can still start tasks.
    if (removed || !owner->ActiveInHierarchy()) {
        platform::Log("{} starts no task while \"{}\" is inactive", TypeName(), owner->Name());
        return {};
    }
    return World::Get().scheduler.Start(*this, key, std::move(task));
}

void Component::StopKeyedTasks(StepKey key) {
    World::Get().scheduler.StopTasks(*this, key);
}

void Component::StopAllTasks() {
    // No key at all means every task, whereas the empty key belongs to tasks started without a
    // name.
    World::Get().scheduler.StopTasks(*this, std::nullopt);
}

void Component::Schedule(StepKey key, double delay, double period, std::function<void()> call) {
    World::Get().scheduler.Call(*this, key, delay, period, std::move(call));
}

void Component::CancelKeyedCalls(StepKey key) {
    World::Get().scheduler.CancelCalls(*this, key);
}

void Component::CancelInvoke() {
    World::Get().scheduler.CancelCalls(*this, std::nullopt);
}

Tweening& Component::Tween() {
    return Tween(*owner);
}

Tweening& Component::Tween(Object& target) {
    return World::Get().tweens.Add(*this, target);
}

}  // namespace engine
