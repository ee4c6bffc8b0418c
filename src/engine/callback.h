/// How the engine calls the game: failures are caught, and member functions stand for named steps.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

bool RunGuarded(void (*call)(const void*), const void* context);

/// Runs a callback, logs what it throws, and answers whether it ran to its end. A scene that it asked for is
/// loaded when the outermost callback returns, so a handler always finishes in the scene in which it began.
template <class Callback>
bool Guarded(const Callback& callback) {
    return RunGuarded([](const void* context) { (*static_cast<const Callback*>(context))(); }, &callback);
}

/// What the guards have caught since the last call.
std::vector<std::string> TakeCaughtFailures();

/// Identifies a member function, so that a step can be cancelled by naming it again.
using StepKey = std::array<std::uintptr_t, 2>;

template <class Member, class T>
StepKey KeyOf(Member T::*step) {
    return std::bit_cast<StepKey>(step);
}

/// A callable that runs `step` on `target`, with the arguments if it takes them.
template <class... Args, class Member, class T>
auto BindStep(T* target, Member T::*step) {
    return [target, step]([[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<Member T::*, T*, Args...>) {
            (target->*step)(args...);
        } else {
            (target->*step)();
        }
    };
}

}  // namespace engine
