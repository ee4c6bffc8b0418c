/*
 * Pushes a pack id at the running game from many places and checks what comes of it. In the menus
 * the pack must open without a question; during a game a prompt comes first, and the answer
 * decides. The tests with a game note Groups() after a few moves, push, and compare the groups
 * again later, so that a lost or changed game shows up as a difference.
 */
#include <gtest/gtest.h>

#include "core/game_director.h"
#include "core/model/pack.h"
#include "core/popup_controller.h"
#include "puzzle/game_play_manager.h"
#include "puzzle_screens/timer.h"
#include "support/collection_steps.h"
#include "support/local_host.h"
#include "support/menu_steps.h"
#include "support/overlay_steps.h"
#include "support/pack_detail_steps.h"
#include "support/puzzle_steps.h"
#include "support/store_steps.h"

namespace quillory {
namespace {

using namespace support;

constexpr const char* PROMPT = "New pack is available";
constexpr PuzzleChoice GAME{QLPuzzleType::x42, false, true};

/// Starts a game and puts some pieces down, which it answers.
auto PlayALittle(Player& player) {
    StartPuzzle(player, GAME);
    // Piece 2 stays out, so that the declined test still has it to place.
    PlaceAtHome(player, {0, 1, 20});
    return Groups();
}

struct Place {
    const char* name;
    std::function<void(Player&)> reach;
};

// GoogleTest finds this through the argument's namespace, and PrintToStringParamName makes the
// test name from it, as in From/PushInMenus.OpensItsPack/Store. Names must therefore be unique
// within a table and hold only letters, digits or underscores.
void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

// Each entry starts from a new launch. The first takes no step, so its push comes before anything
// has waited for the home screen.
const Place MENUS[] = {
    {"Loading", [](Player&) {}},
    {"Home", ReachHome},
    {"HomeUnderSettings",
     [](Player& player) {
         ReachHome(player);
         OpenSettings(player);
     }},
    {"HomeSlidingToCollection",
     [](Player& player) {
         ReachHome(player);
         player.Tap("Buttons/Button - Play");
         player->Wait(0.1);
     }},
    {"HomeSlidingToStore",
     [](Player& player) {
         ReachHome(player);
         player.Tap("Buttons/Button - Shop");
         player->Wait(0.1);
     }},
    {"Store", OpenStore},
    {"StoreUnderProfile",
     [](Player& player) {
         OpenStore(player);
         OpenProfile(player);
     }},
    {"Collection", OpenCollection},
    {"CollectionUnderSetUp",
     [](Player& player) {
         OpenCollection(player);
         ChoosePicture(player, 0);
         AwaitHub(player);
     }},
    {"DetailOfARelatedPack",
     [](Player& player) {
         OpenStore(player);
         OpenPackDetail(player, "woodland");
         FollowRelatedPack(player);
     }},
};

// These steps follow PlayALittle, so the board itself needs none.
const Place PLAY[] = {
    {"Board", [](Player&) {}},
    {"PauseMenu", OpenPauseMenu},
    {"RestartQuestion",
     [](Player& player) {
         ChooseInPauseMenu(player, "RESTART");
         player->Wait(1);
     }},
    {"MusicPanel", [](Player& player) { ChooseInPauseMenu(player, "MUSIC"); }},
    {"Preview", [](Player& player) { ChooseInEyeMenu(player, "PREVIEW"); }},
    {"EarlierPrompt",
     [](Player& player) {
         // Leaves another pack's prompt unanswered. The later push must win, for Yes is then
         // expected to open indigo.
         player->Push("woodland");
         player->Wait(1);
     }},
};

class Push : public testing::TestWithParam<Place> {
protected:
    /// The pack must be in front, with nothing over it, and its back button must lead to the store.
    void ExpectIndigoOpens() {
        AwaitShownPack(player, "Blue Mood");
        player->Wait(1);
        DismissWhatsNew(player);
        EXPECT_EQ(ShownPack(), "BLUE MOOD");
        EXPECT_FALSE(Player::Has(HOME_SCREEN));
        LeavePackDetail(player);
        ChooseTab(player, "My Packs");
    }

    void AwaitPrompt() {
        player.WaitUntil("the prompt", [] { return Player::Sees(PROMPT); });
        player->Wait(1);
    }

    // The player takes its settings from the host, so the host is declared first and destroyed
    // last.
    LocalHost host;
    Player player{{.settings = host.Settings()}};
};

using PushInMenus = Push;
using PushInPlay = Push;

TEST_P(PushInMenus, OpensItsPack) {
    GetParam().reach(player);
    player->Push("indigo");
    ExpectIndigoOpens();
}

TEST_P(PushInPlay, AsksThenSavesAndOpensItsPack) {
    const auto groups = PlayALittle(player);
    GetParam().reach(player);
    player->Push("indigo");
    AwaitPrompt();
    player.TapText("Yes");
    ExpectIndigoOpens();

    // After a kill the game has only stored data to go by, so equal groups show that it was saved.
    player.KillAndRelaunch();
    ContinuePuzzle(player, GAME);
    EXPECT_EQ(Groups(), groups);
}

TEST_P(PushInPlay, DeclinedLeavesTheGameRunningAndOpensNothingLater) {
    const auto groups = PlayALittle(player);
    GetParam().reach(player);
    player->Push("indigo");
    AwaitPrompt();
    AnswerWith(player, "Not now");

    // The clock must run again, even where the push came over the pause menu.
    const float seconds = Game().timer->TimeElapsed;
    player->Wait(2);
    EXPECT_GT(Game().timer->TimeElapsed, seconds);
    EXPECT_EQ(Groups(), groups);
    PlaceAtHome(player, {2});

    // Back in the menus, a declined push that had been kept would get its chance to open.
    ChooseInPauseMenu(player, "EXIT");
    FrontCell(player);
    player->Wait(1);
    EXPECT_FALSE(Player::Has(PACK_DETAIL));
}

INSTANTIATE_TEST_SUITE_P(From, PushInMenus, testing::ValuesIn(MENUS), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(From, PushInPlay, testing::ValuesIn(PLAY), testing::PrintToStringParamName());

// A plain TEST_F can use the parameterised fixture as long as it does not call GetParam.
TEST_F(Push, WaitsForTheCutSoThatTheSavedGameSurvives) {
    const auto groups = PlayALittle(player);
    player->Pause();
    player.KillAndRelaunch();

    RequestPuzzle(player, GAME, true);
    player->Push("indigo");
    // The manager is checked first, as this also runs before there is a game to ask.
    const auto isLoaded = [] { return Director().GamePlayManager && Game().isGameLoaded; };
    // Had the game loaded already, the rest would prove nothing about waiting.
    ASSERT_FALSE(isLoaded());
    player.WaitUntil("the prompt", [] { return Player::Has(QLPopupController::POPUP_TEMPLATE); });
    EXPECT_TRUE(isLoaded());
    player.TapText("Yes");
    ExpectIndigoOpens();

    ContinuePuzzle(player, GAME);
    EXPECT_EQ(Groups(), groups);
}

TEST_F(Push, ThatNamesNoKnownPackChangesNothingAnywhere) {
    const auto expectIgnored = [&](const std::string& screen) {
        // Clearing the log keeps a line from an earlier round from passing for this one's. Of the
        // three pushes, the log is checked for the last.
        player.log.clear();
        player->device.push->Open({});
        player->device.push->Open({{"other", "indigo"}});
        player->Push("no-such-pack");
        player.WaitFor(screen);
        player->Wait(1);
        EXPECT_TRUE(Player::Has(screen) && player.Logged("no pack \"no-such-pack\"")) << screen;
        EXPECT_FALSE(Player::Has(PACK_DETAIL) || Player::Sees(PROMPT)) << screen;
    };
    expectIgnored(HOME_SCREEN);  // While loading.
    expectIgnored(HOME_SCREEN);
    OpenCollection(player);
    expectIgnored("Panel - MyCollection");
    StartPuzzle(player);
    expectIgnored("/Static Canvas");
}

}  // namespace
}  // namespace quillory
