/*
 * Runs the monkey's turn: draw an action by mood, perform it, let some frames pass, then check the
 * game. Note opens an entry in the trail, and the action and Linger add their choices to the end
 * of it, so an entry must be open before either runs. The finished entry goes to the journal, by
 * which two runs can be compared. Choices come from one seeded generator, so an added, dropped or
 * reordered draw changes the game that a seed plays. Failures leave as exceptions, and
 * DescribeFailure then turns the trail into a report.
 */
#include "flows/random_play/monkey.h"

#include <fmt/format.h>

#include <filesystem>

#include "core/game_director.h"
#include "flows/random_play/sights.h"
#include "flows/random_play/way_home.h"
#include "platform/files.h"
#include "puzzle/game_play_manager.h"
#include "support/board_soundness.h"

namespace support {

using namespace quillory;

namespace {

/// 27 March 2031: a few changes of day reach another month.
constexpr std::int64_t FIRST_DATE = 1'932'379'200'000;
// These are odds, not intervals: OneIn(80) changes the mood once in 80 actions on average, and may
// do so twice running.
constexpr int ACTIONS_A_MOOD = 80;
constexpr int ACTIONS_A_STRAY_FINGER = 5;
constexpr int ACTIONS_A_COMPOSED_FRAME = 4;
constexpr int ACTIONS_A_PAINTED_FRAME = 200;
constexpr std::size_t TRAIL_LENGTH = 400;
/// What the game logs when it catches a failure itself, ahead of the frame loop.
constexpr const char* OWN_CATCHES[] = {"Exception : ", "Exception Loading", "Crash",
                                       "Check Win Scenario Issue"};
constexpr double FRAME_LENGTHS[] = {1.0 / 60, 1.0 / 20, 0.1, 0.25};

}  // namespace

// clang-format off
const Monkey::Action Monkey::ACTIONS[] = {
    //                                             curious frantic solving
    {"tap on a control", &Monkey::TapControl,       {500,   400,    20}},
    {"two controls",     &Monkey::TapTwoControls,   {15,    80,     2}},
    {"tap anywhere",     &Monkey::TapAnywhere,      {50,    60,     10}},
    {"drag",             &Monkey::Drag,             {130,   110,    20}},
    {"pinch",            &Monkey::Pinch,            {20,    30,     3}},
    {"stray finger",     &Monkey::StrayFinger,      {10,    60,     5}},
    {"wheel",            &Monkey::TurnWheel,        {40,    30,     3}},
    {"typing",           &Monkey::Type,             {10,    10,     1}},
    {"back key",         &Monkey::PressBack,        {25,    70,     1}},
    {"solving",          &Monkey::Solve,            {80,    40,     900}},
    {"pause",            &Monkey::PauseAndResume,   {10,    20,     5}},
    {"push",             &Monkey::OpenPush,         {10,    35,     1}},
    {"network fault",    &Monkey::SpoilNetwork,     {6,     10,     1}},
    {"network mended",   &Monkey::MendNetwork,      {12,    12,     5}},
    {"change of day",    &Monkey::ChangeDay,        {3,     5,      1}},
    {"low memory",       &Monkey::WarnOfLowMemory,  {2,     4,      1}},
    {"relaunch",         &Monkey::Relaunch,         {2,     3,      1}},
};
// clang-format on

Monkey::Monkey(int seed, platform::Screen screen, bool online, Coverage& coverage)
    : seed(seed),
      random(seed),
      coverage(coverage),
      date(FIRST_DATE),
      host(online ? std::make_unique<LocalHost>() : nullptr),
      player({.screen = screen,
              .settings = host ? host->Settings() : platform::Settings{},
              .seed = static_cast<std::uint64_t>(seed),
              .prepare = [this](platform::HeadlessDevice& device) { SetClocks(device); }}) {}

void Monkey::Act() {
    // An action may have ended the game, and the next one needs it running.
    if (player->app.HasQuit()) Relaunch();
    // Curious stands twice, so half of the draws give it.
    if (OneIn(ACTIONS_A_MOOD)) mood = AnyOf(std::array{Curious, Curious, Frantic, Solving});
    if (OneIn(ACTIONS_A_STRAY_FINGER)) LiftStrayFinger();
    // A count of 3 runs out at the start of the third action from now, so the mend comes before
    // that action is chosen.
    if (actionsUntilMend > 0 && --actionsUntilMend == 0) MendNetwork();
    const Action& action = ChooseAction();
    ++coverage.actions[action.name];
    Note(action.name);
    (this->*action.perform)();
    Linger();
    // Copied only now, when the entry holds the action's choices and the wait.
    coverage.journal.push_back(fmt::format("{} in {}", trail.back(), engine::ActiveSceneName()));
    if (!player->app.HasQuit()) LookAround();
}

const Monkey::Action& Monkey::ChooseAction() {
    const bool onBoard = GameDirector::Instance() && Director().GamePlayManager;
    // Solving gives way to curiosity for this one choice; the mood itself stays, and takes effect
    // again on the next unfinished board.
    const Mood felt = mood == Solving && (!onBoard || Game().GameCompleted()) ? Curious : mood;
    const auto weightOf = [&](const Action& each) {
        // Solve asks for the game without checking that there is one, so off the board it must not
        // be drawn.
        return each.perform == &Monkey::Solve && !onBoard ? 0 : each.weights[felt];
    };
    int total = 0;
    for (const Action& each : ACTIONS) total += weightOf(each);
    int drawn = random.Range(0, total);
    // Takes weights off the drawn number until it falls below zero. A curious 507 becomes 7 after
    // the 500 of the first action, then -8 after the 15 of the second, which is chosen. The total
    // comes from the same weights, so one is always found.
    return *std::ranges::find_if(ACTIONS, [&](const Action& each) { return (drawn -= weightOf(each)) < 0; });
}

void Monkey::Linger() {
    // The upper bound is left out: 0 to 2 frames when frantic, otherwise 1 to 6.
    const int frames = mood == Frantic ? random.Range(0, 3) : random.Range(1, 7);
    const double seconds = AnyOf(FRAME_LENGTHS);
    trail.back() += fmt::format(", then {} x {:.2f} s", frames, seconds);
    for (int i = 0; i < frames; ++i) player->Frame({}, seconds);
}

void Monkey::LookAround() {
    if (OneIn(ACTIONS_A_PAINTED_FRAME)) {
        player->Capture();
    } else if (OneIn(ACTIONS_A_COMPOSED_FRAME)) {
        player->app.GetRenderer().Compose();
    }
    for (const auto& [name, seen] : SightsNow()) {
        // Swaps in the new state and keeps the old, so a screen that stays in sight counts once:
        // unseen, seen, seen, unseen, seen makes two arrivals.
        const bool wasSeen = std::exchange(inSight[name], seen);
        // A screen never reached is listed too, with no arrivals.
        int& arrivals = coverage.sights[name];
        if (!seen || wasSeen) continue;
        ++arrivals;
        coverage.journal.push_back("arrived at " + name);
    }
    if (GameDirector::Instance() && Director().GamePlayManager && Game().isGameLoaded &&
        !Game().GameCompleted()) {
        if (const auto sound = BoardIsSound(); !sound) throw std::runtime_error(sound.message());
    }
    CheckMenuScreens();
    for (const char* sign : OWN_CATCHES) {
        // Note empties the log before each action, so a sign found here came up since then.
        if (player.Logged(sign)) throw std::runtime_error(fmt::format("the game logged \"{}\"", sign));
    }
    player->TakeEvents();
}

void Monkey::GoHome() {
    const WayOut way = OneIn(2) ? WayOut::BackKey : WayOut::Buttons;
    ++coverage.actions[way == WayOut::BackKey ? "(way home by the back key)" : "(way home by buttons)"];
    Note("going home");
    LiftStrayFinger();
    // The countdown runs only in Act, so an answer held back would stay so all the way home.
    if (actionsUntilMend > 0) MendNetwork();
    FindWayHome(player, way);
    Note("trying the menus");
    if (OneIn(2)) TryTheMenus(player);
    for (const std::string& name : platform::ListFiles(player.setup.dataFolder)) {
        if (name.ends_with(".damaged")) throw std::runtime_error("the game could not read its own " + name);
    }
}

void Monkey::Note(std::string what) {
    // Drops repeats that follow one another; the same line further on is kept.
    player.log.erase(std::unique(player.log.begin(), player.log.end()), player.log.end());
    // The log so far belongs to the entry before, so it goes in ahead of the new one, which must
    // end up last for others to add to.
    for (const std::string& line : std::exchange(player.log, {}))
        trail.push_back("    | " + line.substr(0, 160));
    trail.push_back(std::move(what));
    while (trail.size() > TRAIL_LENGTH) trail.pop_front();
}

std::string Monkey::DescribeFailure() {
    const std::string shot = std::filesystem::temp_directory_path() / fmt::format("random_play_{}.png", seed);
    // Also brings the failed action's log lines into the trail.
    Note("the screen is in " + shot);
    // A composed frame that was never painted leaves the display behind; a new renderer paints all of it.
    engine::Renderer renderer(*player->device.display);
    if (renderer.Compose()) renderer.Paint();
    player->Shot(shot);
    return fmt::format("{}", fmt::join(trail, "\n"));
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = engine::ScreenSize();
    return {random.Range(0.0f, size.x), random.Range(0.0f, size.y)};
}

}  // namespace support
