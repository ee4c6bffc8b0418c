/// Runs the waiting tasks and delayed calls that are due. Components are its only users.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/callback.h"
#include "engine/scene/task.h"

namespace engine {

class Component;

/// Allows for the rounding in a sum of frame times, so that 0.25 s is 15 frames of 1/60 s and not 16.
constexpr bool HasCome(double moment, double now) {
    return now + 1e-5 >= moment;
}

/// The real seconds until that moment of game time: none once it has come, and never while time stands still.
double GameSecondsAsReal(double moment);

struct RunningTask : Referable {
    RunningTask(Component& owner, StepKey key, Task task);

    bool Ended() const;
    void ResumeIfDue();
    void Resume();

    Ref<Component> owner;
    /// The owner's count of deactivations when the task began; one more ends it.
    unsigned deactivations;
    StepKey key;
    Task task;
    /// The task that is waiting: `task` itself, or one that it awaits.
    Task::Handle innermost;
    Wait wait;
    std::uint64_t waitingSince = 0;
    bool stopped = false;

private:
    bool AbandonOrphans();
};

class Scheduler {
public:
    TaskHandle Start(Component& owner, StepKey key, Task task);
    /// Without a key, all of the owner's.
    void StopTasks(const Component& owner, std::optional<StepKey> key);

    /// A period of 0 calls once.
    void Call(Referable& owner, StepKey key, double delay, double period, std::function<void()> call);
    void CancelCalls(const Referable& owner, std::optional<StepKey> key);

    void RunDue();
    /// In real seconds; see World::SecondsUntilDue.
    double SecondsUntilDue() const;
    /// Frees what has ended. Never called while a task or a call runs.
    void Sweep();

private:
    struct DelayedCall {
        Ref<Referable> owner;
        StepKey key;
        double due, period;
        std::function<void()> call;
    };

    std::vector<std::unique_ptr<RunningTask>> tasks;
    std::vector<std::unique_ptr<DelayedCall>> calls;
};

}  // namespace engine
