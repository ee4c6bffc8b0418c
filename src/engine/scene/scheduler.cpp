/*
 * Runs coroutines and delayed calls by the frame clock, each bound to an owner whose end is also
 * theirs. Start runs a task up to its first wait; from then on RunDue makes the due calls and
 * after them resumes the tasks whose wait is over. Stopping or cancelling only marks an entry,
 * which stays in its list until Sweep, so it can be done from inside a running task or call.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/system.h"

namespace engine {

double GameSecondsAsReal(double moment) {
    const FrameTime& time = Time();
    if (HasCome(moment, time.now)) return 0;
    // With 1 s of game time to go at a scale of 0.5, the answer is 2 real seconds.
    return time.scale > 0 ? (moment - time.now) / time.scale : NEVER;
}

// `innermost` reads the member `task`, since the parameter has been moved from by then. This
// relies on `task` being declared before `innermost`.
RunningTask::RunningTask(Component& owner, StepKey key, Task task)
    : owner(owner),
      deactivations(owner.deactivations),
      key(key),
      task(std::move(task)),
      innermost(this->task.handle) {
    innermost.promise().running = this;
}

bool RunningTask::Ended() const {
    return stopped || !owner || owner->deactivations != deactivations;
}

void RunningTask::ResumeIfDue() {
    // The frame check is what makes NextFrame wait: its times are both 0, so IsOver would be true
    // within the same frame.
    if (Ended() || waitingSince == Time().frame) return;
    const bool completed = Guarded([this] {
        const bool due = AbandonOrphans() || wait.IsOver();
        // Ended is asked again because the condition just tested may have stopped the task or
        // deactivated its owner.
        if (due && innermost && !Ended()) Resume();
    });
    // A condition that throws ends the task; it would throw again every frame.
    if (!completed || !innermost) stopped = true;
}

/// An awaited task whose object is gone counts as finished.
bool RunningTask::AbandonOrphans() {
    const Task::Handle before = innermost;
    // Goes outwards through the whole chain, so the outermost orphan decides. If A awaits B and B
    // awaits C, and B's object is gone, A goes on even though C's object still exists. If the
    // first task is itself an orphan, `innermost` becomes null and ResumeIfDue stops it.
    for (Task::Handle each = innermost; each; each = each.promise().caller) {
        if (each.promise().isMember && !each.promise().self) innermost = each.promise().caller;
    }
    return innermost != before;
}

void RunningTask::Resume() {
    innermost.resume();
    if (!task.handle.done()) return;
    stopped = true;
    // Rethrows what the task failed with, for the Guarded around this call. `stopped` is set first
    // because nothing after a throw would run.
    task.await_resume();
}

TaskHandle Scheduler::Start(Component& owner, StepKey key, Task task) {
    // Held by pointer, so the reference stays good when the task starts others and the list grows.
    RunningTask& running = *tasks.emplace_back(std::make_unique<RunningTask>(owner, key, std::move(task)));
    Guarded([&] { running.Resume(); });
    return TaskHandle(running);
}

void Scheduler::StopTasks(const Component& owner, std::optional<StepKey> key) {
    for (const auto& task : tasks) {
        if (task->owner.Get() == &owner && (!key || task->key == *key)) task->stopped = true;
    }
}

void Scheduler::Call(Referable& owner, StepKey key, double delay, double period, std::function<void()> call) {
    calls.push_back(
        std::make_unique<DelayedCall>(DelayedCall{owner, key, Time().now + delay, period, std::move(call)}));
}

void Scheduler::CancelCalls(const Referable& owner, std::optional<StepKey> key) {
    for (const auto& call : calls) {
        if (call->owner.Get() == &owner && (!key || call->key == *key)) call->owner = nullptr;
    }
}

void Scheduler::RunDue() {
    const double now = Time().now;
    // The count is taken beforehand, so a call added by another call waits for a later frame.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& call = *calls[i];
        if (!call.owner || !HasCome(call.due, now)) continue;
        if (call.period > 0) {
            // Keeps the rhythm without making up for missed calls. With a period of 0.5 and a call
            // due at 2.0, the next is due at 2.5 if it is now 2.1, but at 4.0 if it is now 4.0.
            call.due = std::max(call.due + call.period, now);
        } else {
            call.owner = nullptr;
        }
        Guarded(call.call);
    }
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) tasks[i]->ResumeIfDue();
}

double Scheduler::SecondsUntilDue() const {
    double soonest = NEVER;
    for (const auto& call : calls) {
        if (call->owner) soonest = std::min(soonest, GameSecondsAsReal(call->due));
    }
    for (const auto& task : tasks) {
        if (!task->Ended()) soonest = std::min(soonest, task->wait.SecondsUntilOver());
    }
    return soonest;
}

void Scheduler::Sweep() {
    // A task's locals may start or stop other tasks as they are destroyed, so they go once the list is whole.
    std::vector<std::unique_ptr<RunningTask>> ended;
    for (auto& task : tasks) {
        if (task->Ended()) ended.push_back(std::move(task));
    }
    // Moving the ended tasks out left null pointers behind.
    std::erase(tasks, nullptr);
    std::erase_if(calls, [](const auto& call) { return !call->owner; });
}

}  // namespace engine
