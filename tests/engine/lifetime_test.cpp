/*
 * Drives scripted components through simulated frames and checks when their hooks, tasks, delayed
 * calls, tweens and clips run, and what ends them. Probes and small coroutines write to the
 * fixture's one trace, and a probe runs its test's action when a note equals its trigger, so a
 * test can destroy or fail at an exact point. Later work comes due as the player runs frames, so
 * tests wait before they read the trace.
 */
#include <algorithm>

#include "engine/stage.h"
#include "engine/tween/animation.h"
#include "engine/web_request.h"
#include "support/local_host.h"

namespace engine {
namespace {

using Lifetime = Stage;

// Each phase passes over parent and child before the next begins. No frame follows Destroy, so
// OnDisable and OnDestroy must have run when it returns.
TEST_F(Lifetime, HooksComeInOrderAndAllOfATemplateWakesAfterItIsBuilt) {
    DefineTemplate("Pair", [this](Object& object) {
        object.Add<Probe>(trace, "a ");
        object.AddChild("Child").Add<Probe>(trace, "b ");
        trace.emplace_back("built");
    });
    Object& pair = Instantiate("Pair");
    player->Frame();
    pair.Destroy();

    EXPECT_THAT(trace, ElementsAre("built", "a Awake", "b Awake", "a OnEnable", "b OnEnable", "a Start",
                                   "b Start", "a Update", "b Update", "a LateUpdate", "b LateUpdate",
                                   "a OnDisable", "b OnDisable", "a OnDestroy", "b OnDestroy"));
}

// The text is taken by value because the coroutine resumes 0.1 s later, when the caller's
// temporary string is gone.
Task Note(Probe& probe, std::string what) {
    co_await Seconds(0.1);
    probe.Note(what);
}

Task AwaitInner(Probe& probe) {
    co_await Note(probe, "inner task");
    probe.Note("outer task");
}

Task AwaitInactive(Ref<Object> object) {
    const auto inactive = [object] { return !object->ActiveSelf(); };
    co_await Until(inactive);
}

Task Fetch(Probe& probe, std::string url) {
    platform::HttpRequest request{.url = url};
    const WebRequest answer(request);
    co_await answer;
    probe.Note("answer");
    co_await NextFrame();
    probe.Note("after the answer");
}

/// Keeps the probe busy in every way there is, each of them twice and all due in the same frame.
void StartEverything(Probe& probe, Event<>& event, const std::string& url) {
    // With two of each, the first can destroy the object while its twin is still due, and a
    // surviving twin would show up as an extra note.
    for (int twice = 0; twice < 2; ++twice) {
        probe.StartTask(Note(probe, "task"));
        probe.StartTask(AwaitInner(probe));
        probe.StartTask(Fetch(probe, url));
        probe.After(0.1, [&] { probe.Note("call"); });
        probe.After(0.1, [&] { event.Raise(); });
        event.Subscribe(probe, [&] { probe.Note("event"); });
        probe.Tween().Value(0, 1, 0.1f, [&](float) { probe.Note("tween step"); }).Then([&] {
            probe.Note("tween end");
        });
    }
    auto& animation = probe.Owner().Add<Animation>();
    animation.AddClip("Clip").Message(0.1f, "Ping", 1).Message(0.1f, "Ping", 1);
    animation.Play("Clip");
}

// Eleven triggers run with Destroy and eight with a load, 19 rounds in all. The probe is not put
// under canvas, because the first load takes that scene away.
TEST_F(Lifetime, NothingOfAnObjectRunsAfterItsOwnCallbackDestroysItOrLoadsAScene) {
    const support::LocalHost host;
    Event<> event;
    for (const bool byLoading : {false, true}) {
        for (const std::string trigger : {"Start", "Update", "LateUpdate", "task", "answer", "call",
                                          "tween step", "event", "Ping 1", "inner task", "tween end"}) {
            SCOPED_TRACE(trigger + (byLoading ? " loads" : " destroys"));
            // These go on within the same callback, which a scene load waits for.
            if (byLoading && (trigger == "inner task" || trigger == "event" || trigger == "Ping 1")) continue;
            trace.clear();
            auto& probe = CreateObject("Doomed").Add<Probe>(trace);
            const Ref<Probe> handle = probe;
            probe.trigger = trigger;
            probe.action = [&] { byLoading ? LoadScene("Second") : probe.Owner().Destroy(); };
            StartEverything(probe, event, host.Settings().at("QL_DEV_CLOUD") + "serverTime");

            player.WaitUntil("the end", [&] { return !handle; });
            // Outlasts the 0.1 s delays, so a leftover has time to show itself.
            player->Wait(0.3);

            // Notes before the trigger differ from round to round and are cut off. For "Update"
            // the rest must be Update, OnDisable, OnDestroy, with no LateUpdate between; a trigger
            // that never came leaves an empty list and fails.
            EXPECT_THAT(Trace(std::ranges::find(trace, trigger), trace.end()),
                        ElementsAre(trigger, "OnDisable", "OnDestroy"));
            EXPECT_EQ(FindObject("Doomed"), nullptr);
        }
    }
}

// The task's note never comes, the call comes while the panel is hidden, and the tween arrives
// only after it is shown again. Start follows the second OnEnable because no frame ran before the
// panel was hidden.
TEST_F(Lifetime, DeactivatingEndsTasksPausesTweensAndLeavesDelayedCalls) {
    auto& probe = canvas.AddChild("Panel").Add<Probe>(trace);
    probe.StartTask(Note(probe, "task"));
    probe.After(0.1, [&] { trace.emplace_back("call"); });
    probe.Tween().MoveX(100, 0.1f).Then([&] { trace.emplace_back("arrived"); });

    probe.Owner().SetActive(false);
    player->Wait(1);
    EXPECT_EQ(probe.Owner().LocalPosition().x, 0);
    probe.Owner().SetActive(true);
    player->Wait(1);

    std::erase_if(trace, [](const std::string& each) { return each.ends_with("Update"); });
    EXPECT_THAT(trace, ElementsAre("Awake", "OnEnable", "OnDisable", "call", "OnEnable", "Start", "arrived"));
}

struct Worker : Component {
    Task Work() {
        co_await Seconds(1);
        ++done;
    }
    Task Await(Ref<Worker> other) {
        co_await other->Work();
        ++done;
    }
    void Count() { ++done; }

    int done = 0;
};

TEST_F(Lifetime, StepsAreCancelledByNameAndATaskOutlivesTheObjectItAwaits) {
    auto& worker = canvas.Add<Worker>();
    auto& other = CreateObject("Other").Add<Worker>();
    worker.StartTask(&Worker::Work);
    worker.StartTask(&Worker::Await, other);
    worker.StopTask(&Worker::Work);
    other.Owner().Destroy();
    player->Frame();
    // This 1 comes from Await, which goes on when the other's Work ends with its object. Had
    // StopTask missed, the worker's own Work would make it 2 during the next wait.
    EXPECT_EQ(worker.done, 1);
    player->Wait(2);
    EXPECT_EQ(worker.done, 1);

    // Calls at 0.25, 0.75 and 1.25 s take done from 1 to 4, and the 2 s after the cancel add none.
    worker.InvokeRepeating(&Worker::Count, 0.25, 0.5);
    player->Wait(1.25);
    worker.CancelInvoke(&Worker::Count);
    player->Wait(2);
    EXPECT_EQ(worker.done, 4);
}

TEST_F(Lifetime, SurvivorsOutliveSingleLoadsAndAnAddedSceneLeavesTheActiveOne) {
    CreateObject("Survivor").DontDestroyOnLoad();
    LoadScene("Second", LoadMode::Additive);
    EXPECT_EQ(ActiveSceneName(), "First");
    EXPECT_TRUE(FindObject("/Canvas") && FindObject("/Second's object"));

    // First stays active until the next frame, which swaps the scenes and drops Canvas.
    LoadSceneAsync("Second");
    EXPECT_EQ(ActiveSceneName(), "First");
    player->Frame();
    EXPECT_EQ(ActiveSceneName(), "Second");
    EXPECT_EQ(FindObject("Canvas"), nullptr);
    EXPECT_NE(FindObject("/Survivor"), nullptr);
}

TEST_F(Lifetime, AFailingCallbackIsReportedAndTheFrameGoesOn) {
    auto& failing = canvas.Add<Probe>(trace, "a ");
    failing.trigger = "Start";
    failing.action = [] { Ref<Object>()->Destroy(); };
    canvas.Add<Probe>(trace, "b ");

    // The empty Ref throws in Start, but Frame passes the error on only after the other callbacks,
    // so b's LateUpdate is already noted.
    EXPECT_THROW(player->Frame(), std::runtime_error);
    EXPECT_EQ(trace.back(), "b LateUpdate");
}

TEST_F(Lifetime, AFailingTweenOrConditionIsReportedOnceAndEnds) {
    auto& probe = canvas.Add<Probe>(trace);
    probe.Tween().Value(0, 1, 1, [](float) { throw std::runtime_error("tween"); });
    EXPECT_THROW(player->Frame(), std::runtime_error);
    EXPECT_FALSE(IsTweening(canvas));

    Object& watched = canvas.AddChild("Watched");
    const TaskHandle task = probe.StartTask(AwaitInactive(watched));
    watched.Destroy();
    EXPECT_THROW(player->Frame(), std::runtime_error);
    EXPECT_FALSE(task.Running());
    // Stands outside any EXPECT_THROW, so a second report of either failure would fail the test.
    player->Wait(2);
}

TEST_F(Lifetime, AClipMayHideItsOwnObjectInItsLastStep) {
    Object& panel = canvas.AddChild("Panel");
    auto& animation = panel.Add<Animation>();
    // The value reaches 0 only at the last key, so the clip hides its object from within its final
    // step and must still count as ended.
    animation.AddClip("Fade").Track({{0, 1}, {0.11f, 0}}, [&](float alpha) { panel.SetActive(alpha > 0); });
    animation.Play("Fade");
    player->Wait(1);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(Lifetime, ARelaunchStartsWithFreshStatics) {
    static Static<int> counter{7};
    counter = 8;
    // The process stays the same, so a plain static would still hold 8.
    player.KillAndRelaunch();
    EXPECT_EQ(*counter, 7);
}

}  // namespace
}  // namespace engine
