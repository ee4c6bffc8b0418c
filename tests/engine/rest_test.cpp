#include <atomic>
#include <functional>

#include "engine/scene/world.h"
#include "engine/stage.h"

namespace engine {
namespace {

using Rest = Stage;

/// Waits as a task of its own, and notes when it is over.
class Waiter : public Component {
public:
    explicit Waiter(Trace& trace) : trace(trace) {}

    Task Await(bool realTime, double seconds) {
        co_await (realTime ? RealSeconds(seconds) : Seconds(seconds));
        trace.emplace_back("over");
    }

    /// As one waits for work that goes on outside the frames, on a thread of its own.
    Task AwaitFlag(const std::atomic<bool>& flag) {
        while (!flag) co_await NextFrame();
        trace.emplace_back("over");
    }

private:
    Trace& trace;
};

/// Runs frames until the loop may rest, and answers for how long.
double UntilRestful(support::Player& player) {
    for (int frame = 0; frame < 10; ++frame) {
        if (const double rest = player->app.SecondsToRest(); rest > 0) return rest;
        player->Frame();
    }
    throw std::runtime_error("the frames never came to rest");
}

TEST_F(Rest, ALoopThatSleepsUntilAWaitIsOverFindsItOverWhenItWakes) {
    struct Case {
        bool realTime;
        float timeScale;
        double realSeconds;
    };
    for (const Case& each : {Case{false, 1, 2}, Case{false, 0.5f, 4}, Case{true, 0.5f, 2}}) {
        SetTimeScale(each.timeScale);
        auto& waiter = canvas.Add<Waiter>(trace);
        waiter.StartTask(&Waiter::Await, each.realTime, 2.0);
        const double start = Time().realNow;
        const double rest = UntilRestful(player);
        EXPECT_NEAR(Time().realNow + rest - start, each.realSeconds, 1e-3);

        // One frame after the whole rest, as the window's loop makes it, and not several of a third of a
        // second.
        player->Frame({}, rest);
        EXPECT_THAT(trace, ElementsAre("over")) << each.realSeconds;
        trace.clear();
        waiter.Remove();
    }
}

TEST_F(Rest, NothingDueMeansNoFrameButInputAndMotionWantTheNextAtOnce) {
    player->Frame();
    EXPECT_EQ(UntilRestful(player), NEVER);

    player->Frame({{.kind = platform::InputEvent::Kind::Hover, .x = 10, .y = 10}});
    EXPECT_EQ(player->app.SecondsToRest(), 0);

    Object& mover = canvas.AddChild("Mover");
    auto& owner = mover.Add<Component>();
    owner.Tween().MoveX(100, 1).Delay(0.5f);
    EXPECT_NEAR(UntilRestful(player), 0.5, 0.02);
    player->Frame({}, 0.5);
    player->Frame();
    EXPECT_EQ(player->app.SecondsToRest(), 0);
    player->Wait(1);
    EXPECT_EQ(UntilRestful(player), NEVER);

    // A tween of a hidden object waits for it to be shown, which something else must do.
    owner.Tween().MoveX(0, 1);
    mover.SetActive(false);
    EXPECT_EQ(UntilRestful(player), NEVER);
}

TEST_F(Rest, ATaskThatLooksEachFrameKeepsTheFramesComingUntilItEnds) {
    std::atomic<bool> flag = false;
    auto& waiter = canvas.Add<Waiter>(trace);
    waiter.StartTask(&Waiter::AwaitFlag, std::cref(flag));
    for (int frame = 0; frame < 5; ++frame) {
        player->Frame();
        EXPECT_EQ(player->app.SecondsToRest(), 0) << frame;
    }
    flag = true;
    EXPECT_EQ(UntilRestful(player), NEVER);
    EXPECT_THAT(trace, ElementsAre("over"));
}

TEST_F(Rest, AnUpdateCanAskForAFrameThatNothingElseWouldBring) {
    auto& probe = canvas.Add<Probe>(trace);
    probe.trigger = "Update";
    probe.action = [] { FrameWithin(0.75); };
    EXPECT_NEAR(UntilRestful(player), 0.75, 1e-3);
    probe.action = [] {};
    player->Frame();
    EXPECT_EQ(UntilRestful(player), NEVER);
}

}  // namespace
}  // namespace engine
