/// Waiting tasks: coroutines that a component starts, and that end with it.
///
/// A task can `co_await` Seconds, RealSeconds, NextFrame, Until, a WebRequest or another task. Take
/// parameters by value, and name a lambda or a braced temporary on the line before the `co_await` that uses
/// it: g++ 12 miscompiles them inside one.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/ref.h"

namespace engine {

struct RunningTask;

class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Hands control back to the task that awaits this one, if any.
    struct Return : std::suspend_always {
        static std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    struct promise_type {
        promise_type() = default;
        /// A member function's task must not outlive its object, even when another component awaits it.
        /// With `Self&&`, g++ 12 would pass over this constructor for member functions.
        template <class Self, class... Rest>
        requires std::is_base_of_v<Referable, std::remove_cvref_t<Self>>
        explicit promise_type(Self& object, Rest&...)
            : self(static_cast<const Referable*>(&object)), isMember(true) {}

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Ref<const Referable> self;
        bool isMember = false;
        RunningTask* running = nullptr;
        Handle caller;
        std::exception_ptr failure;
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Task();

    static bool await_ready() { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend struct RunningTask;

    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a task waits for. Except for a condition that already holds, it resumes in a later frame.
class [[nodiscard]] Wait {
public:
    explicit Wait(double gameTime = 0, double realTime = 0, std::function<bool()> condition = {})
        : gameTime(gameTime), realTime(realTime), condition(std::move(condition)) {}

    bool IsOver() const;
    /// Real seconds from now; 0 for a frame or a condition, which is tested every frame.
    double SecondsUntilOver() const;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Task::Handle waiting);
    void await_resume() const {}

private:
    double gameTime, realTime;
    std::function<bool()> condition;
};

Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
Wait NextFrame();
/// Tested at once, then every frame.
Wait Until(const std::function<bool()>& condition);

/// A started task, for stopping it or asking after it.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(RunningTask& task);

    bool Running() const;
    void Stop();

private:
    Ref<RunningTask> task;
};

}  // namespace engine
