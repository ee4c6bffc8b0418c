/*
 * Tests the popup that lists a picture's saved games and lets the player continue one or start
 * anew. The fixture saves the games before it opens the popup, and the tests then compare the rows
 * on the screen with the choice held by the Director. That choice follows the selected row before
 * CONTINUE is pressed.
 */
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/game_director.h"
#include "menus/hub/in_progress_view_controller.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "support/collection_steps.h"
#include "support/menu_steps.h"

namespace quillory {
namespace {

using namespace support;
using enum QLPuzzleType;

class ContinuePopup : public testing::Test {
protected:
    void OpenWith(const std::vector<PuzzleChoice>& games) {
        ReachHome(player);
        SaveGames("Wanderlust_0", games);
        OpenContinuePopup(player);
    }

    static std::vector<Object*> Rows() { return FindObjects("Cell - InProgress"); }
    static auto Chosen() {
        return std::tuple(Director().puzzleType, Director().rotationEnabled, Director().timerEnabled);
    }

    Player player;
};

TEST_F(ContinuePopup, ListsTheSavedGamesInOrderAndContinuesTheSelectedOne) {
    // Saved out of order on purpose: the rows go by puzzle size, so 42 comes first and is
    // selected. Of the two 143s, the one with the timer stands before the one without, which makes
    // row 2 the game continued below.
    OpenWith({{x143, true, false}, {x42, false, false}, {x143, true, true}});
    ASSERT_EQ(Rows().size(), 3);
    EXPECT_TRUE(Rows()[0]->FindChild("Look/Selected/Badge - 42")->ActiveInHierarchy());
    EXPECT_EQ(Chosen(), std::tuple(x42, false, false));
    EXPECT_TRUE(Player::Sees("Rotate ON") && Player::Sees("Timer ON"));

    player.Tap(*Rows()[2]);
    EXPECT_FALSE(Rows()[0]->FindChild("Look/Selected")->ActiveSelf());
    player.TapText("CONTINUE");

    EXPECT_EQ(Chosen(), std::tuple(x143, true, false));
    EXPECT_TRUE(Director().isResumeGame);
    EXPECT_EQ(ActiveSceneName(), QLConstants::EMPTY_SCENE);
}

TEST_F(ContinuePopup, NewHandsOverToTheSetUpPopupOnTheSameBackdrop) {
    OpenWith({{x72, true, true}});
    player.TapText("NEW");

    EXPECT_FALSE(Player::Has("Panel - DifficultyContinue"));
    EXPECT_TRUE(Player::Has("Panel - Difficulty"));
    EXPECT_TRUE(Player::Has("Transparent BG"));
}

TEST_F(ContinuePopup, WithoutRowsOffersOnlyNew) {
    OpenWith({});
    EXPECT_FALSE(Player::Sees("CONTINUE"));
    player.TapText("NEW");
    EXPECT_TRUE(Player::Has("Panel - Difficulty"));
}

TEST_F(ContinuePopup, ScrollsToTheLastOfTwentyGames) {
    std::vector<PuzzleChoice> games;
    // Every size in every mode, the fullest list that can be saved for one picture.
    for (const QLPuzzleType type : PUZZLE_TYPES) {
        for (const auto [rotation, timer] : PUZZLE_MODES) games.push_back({type, rotation, timer});
    }
    OpenWith(games);
    for (int drag = 0; drag < 7; ++drag) player.Drag({1000, 950}, {1000, 400}, 0.2);
    player.Tap(*Rows().back());

    EXPECT_EQ(Chosen(), std::tuple(x550, false, false));
    // The last row's lower edge must not hang below the list's own.
    EXPECT_GE(Rows().back()->ScreenRect().min.y, FindObject("Card/Rows")->ScreenRect().min.y);
}

TEST_F(ContinuePopup, ItsButtonsDoNothingWhileItSlidesIn) {
    OpenWith({{x72, true, true}});
    player->Back();
    AwaitHub(player);
    ChoosePicture(player, 0);
    // Long enough for the popup to appear, too short for it to come to rest.
    player->Wait(0.4);
    for (const char* button : {"Button - Continue", "Button - New"})
        player->Tap(CentreOf(*FindObject(button)));
    AwaitHub(player);

    // Continue would have left the menu scene, and New would have replaced the rows.
    EXPECT_EQ(ActiveSceneName(), QLConstants::MENU_SCENE);
    EXPECT_EQ(Rows().size(), 1);
}

}  // namespace
}  // namespace quillory
