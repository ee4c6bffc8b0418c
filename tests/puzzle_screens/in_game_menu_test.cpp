/*
 * Plays through what can lie over a running puzzle: the pause menu and its panels, the eye menu,
 * the top bar and popup questions. Several tests open one of these, check that the clock or the
 * touches on the board stop while it is open, then close it and check that they come back. Taps
 * through player.Tap go to a named object, while player->Tap hits a bare point, whatever lies
 * there.
 */
#include "app/push_behaviour.h"
#include "core/constants.h"
#include "core/popup_controller.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/preferences.h"
#include "playing.h"
#include "puzzle/power_up_manager.h"

namespace quillory {
namespace {

using namespace support;
using InGameMenu = Playing;

// A tap here closes an open panel, and with none open a drag from here pans the view, so the point
// has to stay clear of panels, bars and buttons.
constexpr Vec2 BESIDE_EVERY_PANEL{200, 700};

TEST_F(InGameMenu, TheClockStopsBehindEachPanelAndRunsOnEveryWayBack) {
    // Wraps a tap for later, so that the table below can list the ways back without carrying them
    // out.
    const auto tap = [&](const char* path) { return [this, path] { player.Tap(path); }; };
    const auto tapBeside = [&] { player->Tap(BESIDE_EVERY_PANEL); };
    const auto declinePush = [&] {
        player->Push("blossom");
        AnswerWith(player, "Not now");
    };
    const std::pair<std::string, std::function<void()>> ways[]{
        {"", tap("Button - Resume")},
        {"", tapBeside},
        {"MUSIC", tap("Panel - Music/Button - Close")},
        {"MUSIC", tapBeside},
        {"MUSIC", declinePush},
        {"BACKGROUND", tap("Panel - Background/Button - Close")},
        {"BACKGROUND", tapBeside},
        {"RESTART", [&] { AnswerWith(player, "YES"); }},
    };
    for (const auto& way : ways) {
        // The row's index, found from its address. This needs the loop to go by reference, as a
        // copy would lie outside the array.
        SCOPED_TRACE(&way - ways);
        way.first.empty() ? OpenPauseMenu(player) : ChooseInPauseMenu(player, way.first);
        EXPECT_FALSE(ClockRuns());
        way.second();
        EXPECT_TRUE(ClockRuns());
        EXPECT_TRUE(QLInputManager::Instance()->GetPinchZoomAndDragPermission({1000, 800}));
    }
    EXPECT_FALSE(PushBehaviour::WasPushOnGamePlay);
}

TEST_F(InGameMenu, TheClockStopsUnderAQuestionAndGoesOnWhenItIsAnswered) {
    const Text& label = FindObject("Timer Label")->Require<Text>();
    const std::pair<std::function<void()>, const char*> questions[]{
        {[&] { player->Back(); }, "NO"},
        {[&] { player->Push("blossom"); }, "Not now"},
    };
    for (const auto& [ask, answer] : questions) {
        SCOPED_TRACE(answer);
        ask();
        // The time is read only once the popup is up, as the clock may run until then.
        player.WaitFor(QLPopupController::POPUP_TEMPLATE);
        const float before = Game().timer->TimeElapsed;
        const std::string shown = label.GetText();
        player->Wait(10);
        EXPECT_NEAR(Game().timer->TimeElapsed, before, 0.05);
        EXPECT_EQ(label.GetText(), shown);
        AnswerWith(player, answer);
        EXPECT_TRUE(ClockRuns());
    }

    // Here the question lies over a menu that has already stopped the clock, so answering it must
    // not start the clock again; that is left to the menu's own way back.
    OpenPauseMenu(player);
    player->Back();
    AnswerWith(player, "NO");
    EXPECT_FALSE(ClockRuns()) << "the pause menu is still open";
    player.Tap("Button - Resume");
    EXPECT_TRUE(ClockRuns());
}

TEST_F(InGameMenu, TheClockStopsUnderTheToolsPanelAndThroughTheWindowsRestsUnderAPanel) {
    const Text& label = FindObject("Timer Label")->Require<Text>();
    // A window's loop sleeps while nothing changes, as long as the game lets it, and the frame that wakes
    // brings the whole rest: here, while a finger lies still on the button that closes the panel, and lifts.
    const auto restOn = [&](Vec2 button) {
        player->Down(0, button);
        const std::vector<platform::InputEvent> lift{
            {platform::InputEvent::Kind::FingerUp, 0, button.x, button.y}};
        for (double rested = 0; rested < 8;) {
            // At least a frame, so that the loop ends even when the game asks for no rest, and at
            // most 8 seconds. If the game allows that long a sleep, one frame brings all 8 seconds
            // together with the lift, and the clock may still gain no more than 0.1.
            const double rest = std::clamp(player->app.SecondsToRest(), drive::FRAME_SECONDS, 8.0);
            rested += rest;
            player->Frame(rested < 8 ? std::vector<platform::InputEvent>{} : lift, rest);
        }
    };
    const std::pair<std::function<void()>, const char*> panels[]{
        {[&] { OpenEyeMenu(player); }, "Button - Eye Menu Exit"},
        {[&] { OpenPauseMenu(player); }, "Button - Resume"},
    };
    for (const auto& [open, close] : panels) {
        SCOPED_TRACE(close);
        player->Wait(1);
        open();
        const float before = Game().timer->TimeElapsed;
        const std::string shown = label.GetText();
        player->Wait(10);
        EXPECT_EQ(label.GetText(), shown);
        restOn(CentreOf(*FindObject(close)));
        EXPECT_NEAR(Game().timer->TimeElapsed, before, 0.1);
        EXPECT_EQ(label.GetText(), shown);

        // Shows that the label stood still because the clock did, and not because it is never
        // refreshed.
        player->Wait(2);
        EXPECT_NE(label.GetText(), shown);
        EXPECT_TRUE(ClockRuns());
    }
}

TEST_F(InGameMenu, NoTouchReachesThePiecesOrTheViewThroughAnOpenPanel) {
    // With panning on, a drag that got through would show: one from the piece would move the
    // piece, and one from the bare table the view.
    player.Tap("Toggle - Pan");
    const Vec2 onPiece = CellPoint({1, 3});
    Place(player, TrayPieces().front(), {1, 3});
    const int piece = Groups().at(0).at(0);
    const auto tap = [&](const char* path) { return [this, path] { player.Tap(path); }; };
    const std::pair<std::function<void()>, std::function<void()>> panels[]{
        {[&] { OpenPauseMenu(player); }, tap("Button - Resume")},
        {[&] { OpenEyeMenu(player); }, tap("Button - Eye Menu Exit")},
        {[&] { ChooseInPauseMenu(player, "MUSIC"); }, tap("Panel - Music/Button - Close")},
        {[&] { ChooseInPauseMenu(player, "BACKGROUND"); }, tap("Panel - Background/Button - Close")},
    };
    const Vec2 piecePlace = PiecePoint(piece), viewPlace = View().LocalPosition();
    for (const auto& panel : panels) {
        SCOPED_TRACE(&panel - panels);
        for (const Vec2 from : {onPiece, Vec2{150, 200}}) {
            panel.first();
            player->Down(0, from);
            player.Slide(0, from, from + Vec2{260, 0});
            EXPECT_EQ(PiecePoint(piece), piecePlace);
            EXPECT_EQ(View().LocalPosition(), viewPlace);
            // Lifted beyond the screen, where it taps nothing.
            player->Up(0, {-10, -10});
            panel.second();
        }
    }
}

TEST_F(InGameMenu, ADragOnTheTopBarDoesNotPan) {
    player.Tap("Toggle - Pan");
    const Vec2 rest = View().LocalPosition();
    const auto pansFrom = [&](Vec2 from) {
        player->Down(0, from);
        player.Slide(0, from, from + Vec2{-80, 200});
        // Read while the finger is still down, since a view beyond its limits slides back after
        // the lift.
        const bool moved = View().LocalPosition() != rest;
        player->Up(0, from + Vec2{-80, 200});
        return moved;
    };
    EXPECT_FALSE(pansFrom(CentreOf(*FindObject("Toggle - Zoom"))));
    EXPECT_FALSE(pansFrom(CentreOf(*FindObject("Top Bar/Frame/Flap"))));
    // Proves that panning works at all, without which the two checks above would show nothing. It
    // comes last because rest is read once and this drag moves the view.
    EXPECT_TRUE(pansFrom(BESIDE_EVERY_PANEL));
}

TEST_F(InGameMenu, TheTopBarMakesWayForAPieceAndThenCoversNoneOfTheBoard) {
    const auto isCovered = [](float x) { return GraphicAt({x, ScreenSize().y - 80}) != nullptr; };
    Place(player, 0, {3, 2});
    EXPECT_TRUE(isCovered(1700));

    PlaceAtHome(player, {41});
    for (const float x : {1400.0f, 1700.0f, 1795.0f}) EXPECT_FALSE(isCovered(x)) << x;

    player.Tap("Top Bar/Frame/Flap");
    // Reaching the toggle proves that the flap has brought the bar back.
    player.Tap("Toggle - Pan");
    EXPECT_EQ(platform::Prefs().GetInt("panEnabled"), 1);
}

TEST_F(InGameMenu, ADeclinedPushCostsTheEyeMenuNoTap) {
    for (const bool previewing : {true, false}) {
        if (previewing) ChooseInEyeMenu(player, "PREVIEW");
        player->Push("blossom");
        AnswerWith(player, "Not now");
        // One pick has to be enough: if the declined push had left something behind that swallowed
        // the tap, the menu would still be open.
        ChooseInEyeMenu(player, "EDGES");
        ASSERT_FALSE(Player::Has("Eye Menu")) << previewing;
    }
}

TEST_F(InGameMenu, AnImpatientPlayerFindsTheClockRunningExactlyWhileThePiecesCanBeReached) {
    std::vector<Vec2> targets{BESIDE_EVERY_PANEL};
    const auto aimAt = [&](const char* path) { targets.push_back(CentreOf(*FindObject(path))); };
    for (const char* path : {"Button - Game Menu", "Button - Eye Menu", "Top Bar/Frame/Flap"}) aimAt(path);
    // The menu has to be open for its buttons to be found. Their points stay targets after it
    // closes, when they hit whatever else lies there, and the first move of the loop meets the
    // open menu.
    OpenPauseMenu(player);
    for (const char* path : {"Button - Music", "Button - Background", "Button - Resume"}) aimAt(path);

    const auto anyTarget = [&] { return targets[RandomRange(0, static_cast<int>(targets.size()))]; };
    for (int move = 0; move < 600; ++move) {
        // Two fingers, of which the second lifts first.
        const Vec2 first = anyTarget(), second = anyTarget();
        player->Down(0, first);
        if (move % 3 == 0) player->Down(1, second), player->Up(1, second);
        player->Up(0, first);
        player->Wait(RandomRange(0, 20) / 60.0);

        // A frame counts as the board was when it began.
        for (int frame = 0; frame < 2; ++frame) {
            const bool boardIsFree = !Player::Has("/Static Canvas/Black Out");
            const float before = Game().timer->TimeElapsed;
            player->Wait(1 / 60.0);
            // Fails both ways: when the clock runs under a cover, and when it stands still over a
            // free board.
            ASSERT_EQ(Game().timer->TimeElapsed > before, boardIsFree) << "move " << move;
        }
    }
}

TEST_F(InGameMenu, TheSwitchesAreKeptAndIgnoredWhileTheBarMoves) {
    const auto isOn = [](const char* name) { return FindObject(name)->Require<Toggle>().IsOn(); };
    EXPECT_FALSE(isOn("Toggle - Pan"));
    EXPECT_FALSE(platform::Prefs().HasKey("zoomEnabled"));

    const Vec2 zoom = CentreOf(*FindObject("Toggle - Zoom"));
    player.Tap("Top Bar/Frame/Flap");
    // Sent right after the tap on the flap, while the bar moves, and close to where the toggle lay
    // at rest; it must not switch the zoom.
    player->Tap(zoom + Vec2{40, 0});
    player->Wait(0.5);
    player.Tap("Top Bar/Frame/Flap");
    player->Wait(0.5);
    EXPECT_TRUE(isOn("Toggle - Zoom"));
    // The missing key shows that the switch was never used, where IsOn alone would also pass after
    // two flips.
    EXPECT_FALSE(platform::Prefs().HasKey("zoomEnabled"));

    player.Tap("Toggle - Zoom");
    player.Tap("Toggle - Pan");
    LeaveAndContinue();
    EXPECT_FALSE(isOn("Toggle - Zoom"));
    EXPECT_TRUE(isOn("Toggle - Pan"));
    EXPECT_EQ(FindObject("Toggle - Zoom/Look/Label")->parts.graphic->Alpha(), 0.5f);
}

TEST_F(InGameMenu, FitBringsAZoomedBoardBack) {
    Pinch({900, 800}, 200, 500);
    // Without a real zoom first, the check for a scale of 1 would say little about the button.
    ASSERT_GT(View().Scale().x, 1.1f);
    player.Tap("Button - Fit To Screen");
    player->Wait(1.5);
    EXPECT_FLOAT_EQ(View().Scale().x, 1);
}

TEST_F(InGameMenu, RestartEmptiesTheBoardOnlyAfterYes) {
    PlaceAtHome(player, {0, 1});
    ChooseInPauseMenu(player, "RESTART");
    AnswerWith(player, "NO");
    // Pieces 0 and 1 join when placed at home, so the untouched board has 1 group. The pause menu
    // is still open, which is why RESTART can be tapped below without opening it again.
    EXPECT_EQ(Groups().size(), 1u);
    EXPECT_FALSE(ClockRuns());

    player.TapText("RESTART");
    AnswerWith(player, "YES");
    EXPECT_TRUE(Groups().empty());
    EXPECT_LT(Game().timer->TimeElapsed, 1);
}

TEST_F(InGameMenu, YesToANewPackSavesAndLeaves) {
    PlaceAtHome(player, {0, 1});
    const auto groups = Groups();
    ChooseInEyeMenu(player, "PREVIEW");

    player->Push("blossom");
    player->Frame();
    EXPECT_FALSE(Player::Has(PREVIEW_WINDOW));
    AnswerWith(player, "Yes");
    EXPECT_EQ(ActiveSceneName(), QLConstants::EMPTY_SCENE_1);

    // The kill ends the running game, so the groups found afterwards have to come from a save made
    // before it.
    player.KillAndRelaunch();
    ContinuePuzzle(player, TIMED);
    EXPECT_EQ(Groups(), groups);
}

TEST_F(InGameMenu, TheEyeMenuStartsTheTrayToolsAndWaitsForThem) {
    ChooseInEyeMenu(player, "EDGES");
    EXPECT_EQ(TrayPieces().size(), 22u);
    EXPECT_FALSE(Player::Has("Eye Menu"));

    Place(player, 0, {3, 3});
    ChooseInEyeMenu(player, "COLLECT");
    // The next tap has to fall while the tool is still at work, or it would open the menu as
    // usual.
    ASSERT_FALSE(Game().PowerUpManager().PowerUpAnimationCompleted());
    player->Tap(CentreOf(*FindObject("Button - Eye Menu")));
    EXPECT_FALSE(Player::Has("Eye Menu"));
    player->Wait(3);
    EXPECT_TRUE(Groups().empty());
}

TEST_F(InGameMenu, ATapWhileTheEyeMenuOpensLeavesTheBoardCovered) {
    player.Tap("Button - Eye Menu");
    // Comes before the menu has finished opening, and must neither close it nor uncover the board.
    // The same tap half a second later does both.
    player->Tap(BESIDE_EVERY_PANEL);
    player->Wait(0.5);
    ASSERT_TRUE(Player::Has("Eye Menu"));
    EXPECT_TRUE(Player::Has("/Static Canvas/Black Out"));

    player->Tap(BESIDE_EVERY_PANEL);
    player->Wait(0.5);
    EXPECT_FALSE(Player::Has("Eye Menu"));
    EXPECT_FALSE(Player::Has("/Static Canvas/Black Out"));
}

}  // namespace
}  // namespace quillory
