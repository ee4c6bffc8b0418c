/*
 * Plays whole rounds from the menus to the board and back, checking that what was done on the
 * board shows in the collection and survives leaving and returning. The tests drive the game as a
 * player would, and compare the groups of joined pieces before and after.
 */
#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "support/collection_steps.h"
#include "support/local_host.h"
#include "support/menu_steps.h"
#include "support/overlay_steps.h"
#include "support/puzzle_steps.h"

namespace {

using namespace support;

engine::Object& PartOfFrontCell(Player& player, const std::string& part) {
    return *FrontCell(player).FindChild("Frame/Image/" + part);
}

TEST(RoundTrip, OfflineFromTheHomeScreenToAWinAndBack) {
    Player player;
    OpenCollection(player);
    EXPECT_FALSE(Player::Sees("IN PROGRESS"));
    ChoosePicture(player, 2);
    player.TapText("NEW");
    AwaitBoard(player);
    PlaceAtHome(player, {0, 1, 2, 3, 4, 5, 6});
    // Kept so that the reopened board can be compared with the one that was left.
    const auto groups = Groups();
    ChooseInPauseMenu(player, "EXIT");

    ASSERT_EQ(FrontPlace(player), 2);
    EXPECT_FALSE(Player::Has(HOME_SCREEN));
    EXPECT_TRUE(Player::Sees("x42"));
    // The slider stands 0.1 above the true share: 7 of 42 pieces give 0.167, shown as 0.267.
    EXPECT_NEAR(PartOfFrontCell(player, "Progress/Slider").Require<engine::Slider>().Value(), 7 / 42.0 + 0.1,
                0.001);

    player.TapText("IN PROGRESS");
    ChoosePicture(player, 0);
    AwaitHub(player);
    player.TapText("CONTINUE");
    AwaitBoard(player);
    EXPECT_EQ(Groups(), groups);
    Solve(player);
    AwaitWinnerPanel(player);
    player.TapText("CONTINUE");

    // After the win the collection stands one place further on, at 3, so the test browses back to
    // 2 for the tag.
    ASSERT_EQ(FrontPlace(player), 3);
    EXPECT_FALSE(PartOfFrontCell(player, "Completed Tag").ActiveSelf());
    EXPECT_FALSE(Player::Sees("IN PROGRESS"));
    BrowseTo(player, 2);
    EXPECT_TRUE(PartOfFrontCell(player, "Completed Tag").ActiveSelf());
    EXPECT_FALSE(Player::Sees("x42"));
}

TEST(RoundTrip, ThePictureOfTheDayIsPlayedAndFoundAgain) {
    LocalHost host;
    // The date is set before the player is made, and it has to fall in the month that the pack's
    // name carries.
    host.SetDate(2031, 3, 14);
    Player player({.settings = host.Settings()});
    OpenPack(player, "daily-2031-03");
    ChoosePicture(player, 0);
    player.TapText("NEW");
    AwaitBoard(player);
    PlaceAtHome(player, {0, 1});
    ChooseInPauseMenu(player, "EXIT");

    EXPECT_TRUE(PartOfFrontCell(player, "Progress").ActiveSelf());
    EXPECT_TRUE(Player::Has("Button - Zoom"));
    ChoosePicture(player, 0);
    player.TapText("CONTINUE");
    AwaitBoard(player);
    EXPECT_EQ(Groups(), (std::vector<std::vector<int>>{{0, 1}}));
}

}  // namespace
