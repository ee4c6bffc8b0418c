/*
 * Plays the menus as a player would and checks what a popup, a switch or a tap leaves behind. Each
 * test launches its own Player, walks to a screen with the shared steps, acts by object name or by
 * screen point, and then reads the scene, the stored preferences and the journal of sounds and
 * opened addresses. The popup test crosses a table of popups with a table of ways to close them,
 * so a new row in either is tried against the whole of the other.
 */
#include <gtest/gtest.h>

#include "core/game_director.h"
#include "menus/collection/collection_menu.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "platform/outside.h"
#include "platform/preferences.h"
#include "support/collection_steps.h"
#include "support/menu_steps.h"
#include "widgets/toggle_sprite_swap.h"

namespace quillory {
namespace {

using namespace support;

constexpr const char* BACKDROP = "/Canvas - Popup/Transparent BG";
// Has to lie outside all four panels of the table below, or the tap would hit a panel and not the
// backdrop.
constexpr Vec2 BESIDE_EVERY_POPUP{20, 700};

// A panel to look for and the steps that bring it up from a fresh launch. The steps are a plain
// function pointer, so a row's lambda can capture nothing and works through the player it is
// given.
struct Popup {
    const char* path;
    void (*open)(Player&);
};

const Popup POPUPS[]{
    {SETTINGS_PANEL,
     [](Player& player) {
         ReachHome(player);
         OpenSettings(player);
     }},
    {PROFILE_PANEL,
     [](Player& player) {
         PressPlay(player);
         OpenProfile(player);
     }},
    {"Panel - Difficulty",
     [](Player& player) {
         PressPlay(player);
         ChoosePicture(player, 0);
         AwaitHub(player);
     }},
    {"Panel - DifficultyContinue",
     [](Player& player) {
         ReachHome(player);
         // The saved game has to be there before the picture is chosen, since this row is about
         // the popup for a game already begun.
         SaveGames("Wanderlust_0", {{}});
         OpenContinuePopup(player);
     }},
};

struct WayOut {
    const char* name;
    void (*take)(Player&);
};

const WayOut WAYS_OUT[]{
    {"the cross", [](Player& player) { player.Tap("Button - Close"); }},
    {"the backdrop", [](Player& player) { player->Tap(BESIDE_EVERY_POPUP); }},
    {"the back key, twice",
     [](Player& player) {
         // No wait separates the presses, so the second comes while the first is still closing the
         // popup. It must neither reopen anything nor lead on to another panel.
         player->Back();
         player->Back();
     }},
    {"a notification's clearing of the screen",
     [](Player&) { FindComponent<QLMainMenuHudController>()->CloseAllPopups(); }},
};

// Four popups by four ways out make sixteen launches. A fresh Player for each keeps a flag left
// over from one pair from spoiling the next.
TEST(MenuHub, EveryWayOutOfEveryPopupLeavesTheMenusUsable) {
    for (const Popup& popup : POPUPS) {
        for (const WayOut& way : WAYS_OUT) {
            SCOPED_TRACE(fmt::format("{} by {}", popup.path, way.name));
            Player player;
            popup.open(player);
            // Without this the checks for absence below would pass for a popup that never opened.
            ASSERT_TRUE(Player::Has(popup.path) && Player::Has(BACKDROP));

            way.take(player);
            player->Wait(0.55);

            EXPECT_FALSE(Player::Has(popup.path));
            EXPECT_FALSE(Player::Has(BACKDROP));
            EXPECT_FALSE(Player::Has("Panel - MainShop"));
            // The flags are checked beside the objects, because a panel can be gone while a flag
            // still claims it is open and blocks the next tap.
            EXPECT_FALSE(FindComponent<QLMyCollectionMenu>()->isDifficultyPanelShown);
            EXPECT_TRUE(FindComponent<QLMainMenuHudController>()->isAnimComplete);
            EXPECT_FALSE(FindComponent<QLMainMenuHudController>()->isDifficultyPopupOpen);
        }
    }
}

TEST(MenuHub, IgnoresWhatComesWhileAPopupSlides) {
    Player player;
    ReachHome(player);
    player.Tap("Button - Settings");
    // Aims at the place, not the name, so the tap lands on whatever covers the button while the
    // panel is sliding in.
    player->Tap(CentreOf(*FindObject("Button - Settings")));
    player->Back();
    player->Wait(1.5);

    ASSERT_TRUE(Player::Has(SETTINGS_PANEL));
    EXPECT_EQ(CentreOf(*FindObject(SETTINGS_PANEL)), ScreenSize() / 2.0f);
    // One click for two taps and a back press shows that the later input was dropped, not merely
    // without visible effect.
    EXPECT_EQ(player.Count("sound", "generalButton"), 1);
}

TEST(MenuHub, APhoneGetsItsOwnSetUpPopup) {
    Player player({PHONE});
    PressPlay(player);
    ChoosePicture(player, 0);
    EXPECT_TRUE(Player::Has("/Canvas - Popup/Panel - Difficulty Phone"));
}

// The panel that holds the switch has to be open, as the search result is used directly.
bool IsOn(const std::string& name) {
    return FindObject(name)->Require<ToggleSpriteSwap>().ToggleValue;
}

TEST(Settings, TheSwitchesActAtOnceAndOutlastARelaunch) {
    Player player;
    ReachHome(player);
    OpenSettings(player);
    EXPECT_TRUE(IsOn("Switch - Music") && IsOn("Switch - Sound effects"));
    EXPECT_TRUE(Player::Has("MusicObject"));

    player.Tap("Switch - Music");
    EXPECT_FALSE(Player::Has("MusicObject"));
    // The stored value is inverted: 1 means that the music is off.
    EXPECT_EQ(platform::Prefs().GetInt("musicSwitch"), 1);
    player.Tap("Switch - Sound effects");
    // Counted after the switch's own tap, so that tap cannot blur the comparison with the silent
    // closing tap.
    const int clicks = player.Count("sound", "generalButton");
    player.Tap("Button - Close");
    EXPECT_EQ(player.Count("sound", "generalButton"), clicks);

    player->Pause();
    player.KillAndRelaunch();
    ReachHome(player);
    OpenSettings(player);
    EXPECT_FALSE(IsOn("Switch - Music") || IsOn("Switch - Sound effects"));
    EXPECT_EQ(player.Count("sound", "menu_music_loop"), 0);

    player.Tap("Switch - Music");
    player.Tap("Switch - Sound effects");
    player.Tap("Button - Close");
    EXPECT_EQ(player.Count("sound", "menu_music_loop"), 1);
    // The order of the three taps matters: the music switch is tapped while effects are still off
    // and adds no click to the one expected.
    EXPECT_EQ(player.Count("sound", "generalButton"), 1);
}

TEST(SupportMail, OpensFromTheSettingsAndFromTheProfile) {
    Player player({.settings = {{"SUPPORT_EMAIL", "help@example.com"}}});
    PressPlay(player);
    for (const auto& [open, caption] : {std::pair{&OpenSettings, "CONTACT US"}, {&OpenProfile, "FEEDBACK"}}) {
        open(player);
        // Empties the journal, so the search below sees just what the tap on the caption causes.
        player->TakeEvents();
        player.TapText(caption);
        EXPECT_TRUE(std::ranges::any_of(player->TakeEvents(), [](const platform::JournalEntry& each) {
            return each.kind == "url" && each.name.starts_with("mailto:help@example.com");
        })) << caption;
        player->Back();
        AwaitHub(player);
    }
}

TEST(Reminders, AreSetOnLeavingTheMenusUnlessAConnectOrADownloadRuns) {
    Player player;
    ReachHome(player);
    platform::Reminders& reminders = *player->device.reminders;
    // Pointers to the two flags let one loop raise them one at a time, so either alone has to hold
    // the reminders back.
    for (bool* busy : {&Director().IsFacebookConnect, &Director().isPackDownloadRunning}) {
        reminders.CancelAll();
        *busy = true;
        player->Pause();
        *busy = false;
        player->Resume();
        EXPECT_TRUE(reminders.Pending().empty());
    }
    // The same pause with both flags down does set reminders, which proves that the empty lists
    // above were due to the flags.
    player->Pause();
    EXPECT_FALSE(reminders.Pending().empty());
}

}  // namespace
}  // namespace quillory
