/*
 * Passes control between coroutines and the RunningTask that drives them. Awaiting a Task makes it
 * the innermost one and enters it at once; when it finishes, its caller takes that place again.
 * Awaiting a Wait stores it in the RunningTask, where the scheduler tests it in later frames.
 */
#include "engine/scene/task.h"

#include <algorithm>

#include "engine/scene/scheduler.h"
#include "engine/system.h"

namespace engine {

Task::~Task() {
    if (handle) handle.destroy();
}

Task::Handle Task::await_suspend(Handle caller) {
    promise_type& promise = handle.promise();
    promise.caller = caller;
    promise.running = caller.promise().running;
    promise.running->innermost = handle;
    // Returning the handle starts the inner coroutine, which was created suspended.
    return handle;
}

void Task::await_resume() const {
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

std::coroutine_handle<> Task::Return::await_suspend(Handle finished) noexcept {
    const promise_type& promise = finished.promise();
    // Without a caller this was the outermost task, and control returns to RunningTask::Resume. It
    // also does when the task has ended meanwhile, so that the caller runs no further.
    if (!promise.caller || promise.running->Ended()) return std::noop_coroutine();
    promise.running->innermost = promise.caller;
    return promise.caller;
}

bool Wait::IsOver() const {
    if (condition) return condition();
    // Both clocks must have come; the one that is not used stays at 0 and has always come.
    return HasCome(gameTime, Time().now) && HasCome(realTime, Time().realNow);
}

double Wait::SecondsUntilOver() const {
    if (condition) return 0;
    return std::max(GameSecondsAsReal(gameTime), std::max(0.0, realTime - Time().realNow));
}

void Wait::await_suspend(Task::Handle waiting) {
    RunningTask& running = *waiting.promise().running;
    running.wait = std::move(*this);
    running.waitingSince = Time().frame;
}

Wait Seconds(double seconds) {
    return Wait(Time().now + seconds);
}

Wait RealSeconds(double seconds) {
    return Wait(0, Time().realNow + seconds);
}

Wait NextFrame() {
    return Wait();
}

Wait Until(const std::function<bool()>& condition) {
    return Wait(0, 0, condition);
}

TaskHandle::TaskHandle(RunningTask& task) : task(task) {}

bool TaskHandle::Running() const {
    // The reference is empty once Sweep has freed the task.
    return task && !task->Ended();
}

void TaskHandle::Stop() {
    if (task) task->stopped = true;
}

}  // namespace engine
