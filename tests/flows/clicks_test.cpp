/// One tap, one click: each control and each popup answer plays the button sound once, and what is not a tap
/// (a key, a notification) plays none.
#include <gtest/gtest.h>

#include <functional>

#include "core/popup_controller.h"
#include "support/collection_steps.h"
#include "support/local_host.h"
#include "support/menu_steps.h"
#include "support/overlay_steps.h"
#include "support/puzzle_steps.h"
#include "support/store_steps.h"

namespace quillory {
namespace {

using namespace support;

// Has to stay clear of each panel that a step closes by tapping beside it. On the panel itself the
// tap would not close it, and the next step could not reach the game menu.
constexpr Vec2 BESIDE_EVERY_PANEL{200, 700};
/// Longer than anything that a tap sets moving, such as a popup's slide or a pack's delayed fill.
constexpr double SETTLE_SECONDS = 1.5;

// One thing the player does, with the clicks it must cause. The default of 1 fits a plain tap, so
// only silent steps write a 0. The label is printed when the count is wrong.
struct Step {
    const char* what;
    std::function<void(Player&)> act;
    int clicks = 1;
};

// Keeps only the pointer, so the path must outlive the step, as a string literal does. A path may
// name a parent, as in "Panel - Music/Button - Close", to tell apart buttons that share a name.
std::function<void(Player&)> TapOn(const char* path) {
    return [path](Player& player) { player.Tap(path); };
}

// For controls that are told apart by the text they show; the pointer must outlive the step here
// too.
std::function<void(Player&)> TapTextOf(const char* text) {
    return [text](Player& player) { player.TapText(text); };
}

std::function<void(Player&)> TapBeside() {
    return [](Player& player) { player->Tap(BESIDE_EVERY_PANEL); };
}

// Waits for the popup that the key brings up, because the step after it taps an answer there.
std::function<void(Player&)> BackKey() {
    return [](Player& player) {
        player->Back();
        player.WaitFor(QLPopupController::POPUP_TEMPLATE);
    };
}

/// Runs the steps in order, and says of each that played another number of clicks.
void ExpectClicks(Player& player, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        // The player's record keeps growing through the test, so a step is judged by the
        // difference. With 5 clicks before and 6 after, the step played 1.
        const int before = player.Count("sound", "generalButton");
        step.act(player);
        // Comes before the second count, so a late or doubled click is charged to the step that
        // caused it, and the next step finds the screen at rest.
        player->Wait(SETTLE_SECONDS);
        EXPECT_EQ(player.Count("sound", "generalButton") - before, step.clicks) << step.what;
    }
}

// The steps form one path, each starting on the screen that the last one left, so none can be
// moved or removed alone. After NO the menu is still open, which is why RESTART is tapped again
// without opening it. The back key and the notification count 0, but the answers to their popups
// count 1 each.
TEST(Clicks, OneForEachTapOverTheBoard) {
    Player player;
    StartPuzzle(player, {QLPuzzleType::x42, false, true});
    ExpectClicks(player, {
                             {"menu", TapOn("Button - Game Menu")},
                             {"resume", TapOn("Button - Resume")},
                             {"menu", TapOn("Button - Game Menu")},
                             {"music", TapTextOf("MUSIC")},
                             {"next track", TapOn("Button - Next")},
                             {"previous track", TapOn("Button - Previous")},
                             {"a track's tick", TapTextOf("Serenity")},
                             {"play or pause", TapOn("Button - Play Pause")},
                             {"music's close", TapOn("Panel - Music/Button - Close")},
                             {"menu", TapOn("Button - Game Menu")},
                             {"music", TapTextOf("MUSIC")},
                             {"beside the music", TapBeside()},
                             {"menu", TapOn("Button - Game Menu")},
                             {"background", TapTextOf("BACKGROUND")},
                             {"a picture of the table", TapOn("Backgrounds/Content/7")},
                             {"a tint", TapOn("Swatch - #A9CBEE")},
                             {"background's close", TapOn("Panel - Background/Button - Close")},
                             {"menu", TapOn("Button - Game Menu")},
                             {"background", TapTextOf("BACKGROUND")},
                             {"beside the background", TapBeside()},
                             {"menu", TapOn("Button - Game Menu")},
                             {"restart", TapTextOf("RESTART")},
                             {"no to restarting", TapTextOf("NO")},
                             {"restart", TapTextOf("RESTART")},
                             {"yes to restarting", TapTextOf("YES")},
                             {"eye", TapOn("Button - Eye Menu")},
                             {"eye's close", TapOn("Button - Eye Menu Exit")},
                             {"eye", TapOn("Button - Eye Menu")},
                             {"edges", TapTextOf("EDGES")},
                             {"top bar", TapOn("Top Bar/Frame/Flap")},
                             {"pan", TapOn("Toggle - Pan")},
                             {"zoom", TapOn("Toggle - Zoom")},
                             {"fit", TapOn("Button - Fit To Screen")},
                             {"top bar", TapOn("Top Bar/Frame/Flap")},
                             {"the back key", BackKey(), 0},
                             {"no to leaving", TapTextOf("NO")},
                             {"a notification", [](Player& p) { p->Push("blossom"); }, 0},
                             {"not now", TapTextOf("Not now")},
                             {"the back key", BackKey(), 0},
                             {"yes to leaving", TapTextOf("YES")},
                         });
    // The last YES left the board, so the collection with its front cell must be showing now.
    FrontCell(player);
}

TEST(Clicks, OneForEachTapOnTheWinnerPanel) {
    Player player;
    StartPuzzle(player, {QLPuzzleType::x42, false, true});
    Solve(player);
    // The panel is awaited before the first step, so sounds played while solving are not counted
    // against Share.
    AwaitWinnerPanel(player);
    // CONTINUE comes last because it leaves the panel that the other buttons are on. Saving brings
    // up a popup, whose OK is a tap of its own.
    ExpectClicks(player, {
                             {"share", TapOn("Button - Share")},
                             {"mail", TapOn("Button - Mail")},
                             {"save", TapOn("Button - Save")},
                             {"ok to the saved picture", TapTextOf("OK")},
                             {"continue", TapTextOf("CONTINUE")},
                         });
}

TEST(Clicks, OneForEachTapInTheMenusAndTheStore) {
    // Declared before the player, so it is destroyed after it and can answer for as long as the
    // player runs.
    const LocalHost host;
    Player player({.settings = host.Settings()});
    ReachHome(player);
    ExpectClicks(player, {
                             {"the back key", BackKey(), 0},
                             {"no to quitting", TapTextOf("NO")},
                             {"settings", TapOn("Button - Settings")},
                             {"a switch", TapOn("Switch - Music")},
                             {"settings' close", TapOn("Panel - Settings/Button - Close")},
                             {"shop", TapOn("Button - Shop")},
                             {"the news", TapTextOf("OK")},
                             {"my packs", TapTextOf("My Packs")},
                             {"all", TapTextOf("All")},
                             {"profile", TapOn("Button - Profile")},
                             {"profile's close", TapOn("Panel - Profile/Container/Button - Close")},
                         });
    // The waits for a screen stand between the lists and not inside a step. Each step takes its
    // own count at its start, so nothing that sounds during these waits is charged to a tap.
    AwaitStore(player);
    ExpectClicks(player, {{"a pack of the player's", [](Player& p) { TapTile(p, "wanderlust"); }}});
    // The pack opened the collection, and its front cell has to be there before the zoom button is
    // used.
    FrontCell(player);
    ExpectClicks(player, {
                             {"zoom", TapOn("Button - Zoom")},
                             {"zoom's close", TapOn("Zoom Panel/Button - Close")},
                             {"zoom", TapOn("Button - Zoom")},
                             {"the zoomed picture", TapOn("Zoom Panel")},
                         });
    // The cell is looked up when the step runs, not when the list is built, so its position is the
    // current one. The picture's own sound has another name than the counted one, so the step
    // expects 0.
    ExpectClicks(player, {
                             // A chosen picture has a sound of its own.
                             {"a picture", [](Player& p) { p->Tap(CentreOf(FrontCell(p))); }, 0},
                             {"a piece count", TapOn("Toggle - 288")},
                             {"the timer", TapOn("Timer/Toggles/Toggle - ON")},
                             {"the set-up's close", TapOn("Panel - Difficulty/Panel/Button - Close")},
                             {"the collection's back", TapOn("Panel - MyCollection/Top Bar/Button - Back")},
                         });
    AwaitStore(player);
    ExpectClicks(player, {{"a pack to get", [](Player& p) { TapTile(p, "woodland"); }}});
    ExpectClicks(player, {{"the detail's back", TapOn("Panel - Shop Subcategory/Bar/Button - Back")}});
    // Going back from the pack's detail returns to the store, which must be ready before its own
    // back button is tapped.
    AwaitStore(player);
    ExpectClicks(player, {{"the store's back", TapOn("Panel - MainShop/Top Bar/Button - Back")}});
    ReachHome(player);
}

TEST(Clicks, OneForATapOnTheOnlySavedGame) {
    Player player;
    ReachHome(player);
    // Saved before the popup opens, so that the popup has exactly one game to show.
    SaveGames(PICTURE_ID, {{QLPuzzleType::x42, false, false}});
    OpenContinuePopup(player);
    // Tapping the saved game must click once and leave the popup open, since the next step still
    // finds NEW there after the settling time.
    ExpectClicks(player,
                 {
                     {"the saved game", [](Player& p) { p.Tap(*FindObjects("Cell - InProgress").at(0)); }},
                     {"new", TapTextOf("NEW")},
                 });
    // Shows that NEW did its work and was not merely heard.
    EXPECT_TRUE(Player::Has("Panel - Difficulty"));
}

}  // namespace
}  // namespace quillory
