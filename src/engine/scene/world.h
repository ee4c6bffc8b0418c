/// The engine's state for one run: scenes, time and everything that is due. The game never names it; the app
/// owns it, and the rest of the engine reaches it through Get.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/scene_list.h"
#include "engine/scene/scheduler.h"
#include "engine/system.h"
#include "engine/tween/tween_list.h"

namespace engine {

inline constexpr double NEVER = std::numeric_limits<double>::infinity();

class World {
public:
    World();
    ~World();

    static bool Exists();
    static World& Get();

    /// `rested` of the seconds were a rest that the loop took because nothing was due: unlike a stall, it
    /// counts whole in game time.
    void AdvanceTime(double seconds, double rested = 0);
    /// Starts, updates, due tasks and tweens, late updates.
    void Simulate();
    /// Frees what was destroyed, and the work that ended with it.
    void Sweep();
    /// The real seconds until a task, a delayed call, a tween or a scene load needs a frame: 0 when the
    /// next frame does, infinity when nothing waits for time.
    double SecondsUntilDue() const;
    /// Calls a hook of every awake component on an active object.
    static void Broadcast(const std::function<void(Component&)>& hook);

    /// Holds back the components that `build` adds until the outermost build has returned.
    void Assemble(const std::function<void()>& build);
    void Enrol(Component& component, bool updates, bool lateUpdates);
    /// Keeps the memory of something destroyed until the end of the frame.
    void Bury(std::unique_ptr<Referable> destroyed) { graveyard.push_back(std::move(destroyed)); }

    FrameTime time;
    SceneList scenes;
    Scheduler scheduler;
    TweenList tweens;
    Event<> lowMemory;
    std::vector<Ref<Component>> awaitingStart;
    bool quitRequested = false;
    /// The game time by which an update has asked for a frame; see FrameWithin.
    double frameWanted = NEVER;

private:
    void RunStarts();
    void RunUpdates(const std::vector<Ref<Component>>& list, void (Component::*hook)());
    void ReleaseHeld();

    std::vector<Ref<Component>> updating, lateUpdating, held;
    std::vector<std::unique_ptr<Referable>> graveyard;
    int assembling = 0;
};

}  // namespace engine
