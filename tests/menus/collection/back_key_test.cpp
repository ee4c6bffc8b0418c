/*
 * Presses the back key all through the menus and checks that each press closes just the topmost
 * thing, down to the question about quitting. The other tests press it at awkward moments, before
 * pictures have loaded and in the middle of a slide, and then open another pack to show that the
 * screen still works. Each test starts a player of its own and brings it to the screen it needs.
 */
#include "collection_fixture.h"
#include "engine/input/input.h"
#include "support/store_steps.h"

namespace collection_test {
namespace {

// Waits before the press as well as after it, since a press during a slide may do nothing.
void BackCloses(Player& player, const std::string& path) {
    player.WaitFor(path);
    player->Wait(1);
    player->Back();
    player->Wait(1);
    EXPECT_FALSE(Player::Has(path)) << path;
}

bool AsksToQuit() {
    return Player::Sees("Are you sure you want to quit the game?");
}

TEST(BackKey, ClosesOneThingAtATimeDownToQuitting) {
    LocalHost host;
    Player player({.settings = host.Settings()});
    ReachHome(player);
    // Gives the IN PROGRESS tab a picture, which is what leads to the panel for continuing a game
    // further down.
    Begin("Wanderlust_0");
    OpenCollection(player);

    OpenSettings(player);
    BackCloses(player, SETTINGS_PANEL);
    OpenProfile(player);
    BackCloses(player, PROFILE_PANEL);
    player.Tap("Button - Zoom");
    BackCloses(player, "Zoom Panel");
    ChoosePicture(player, 0);
    BackCloses(player, SETUP_POPUP);
    player.TapText("IN PROGRESS");
    ChoosePicture(player, 0);
    BackCloses(player, "Panel - DifficultyContinue");
    BackCloses(player, COLLECTION);

    BackCloses(player, "General - Popup");  // The store's news, on a first visit.
    TapTile(player, "woodland");
    BackCloses(player, "Panel - Shop Subcategory");
    EXPECT_FALSE(Player::Has(HOME_SCREEN));
    // From the store's front page a single press goes home, without a popup between.
    player->Back();
    player->Wait(1);
    EXPECT_TRUE(Player::Has(HOME_SCREEN));

    player->Back();
    // The first press at home brings up the question, and the second only dismisses it, so the
    // game must still be running.
    BackCloses(player, "General - Popup");
    EXPECT_FALSE(player->app.HasQuit());

    player->Back();
    player.WaitUntil("the question", AsksToQuit);
    player.TapText("YES");
    player.WaitUntil(
        "the end", [&] { return player->app.HasQuit(); }, 2);
}

TEST(BackKey, LeavingBeforeThePicturesComeDoesNotStrandTheStrip) {
    Player player;
    ReachHome(player);
    ReturnFrom(player, "blossom", 2, false);
    player->Back();
    player->Wait(1);
    EXPECT_FALSE(Player::Has(COLLECTION));

    player.TapText("OK");
    OpenPack(player, "palette");
    // The game came back at picture 2 of another pack. That place must not carry over: this pack
    // starts at its first picture.
    EXPECT_EQ(FrontPlace(player), 0);
    ChoosePicture(player, 1);
    player.WaitFor(SETUP_POPUP);
}

TEST(BackKey, InTheMiddleOfASlideNeverLeavesTheScreenEmpty) {
    Player player;
    OpenStore(player);
    TapTile(player, "blossom");
    player->Wait(0.1);
    // This press comes while the collection is still sliding in and is ignored, so the collection
    // stays.
    player->Back();
    EXPECT_EQ(FrontPlace(player), 0);
    EXPECT_TRUE(Player::Has(COLLECTION));

    // The store shows above the leaving collection, but takes no touch yet.
    player->Back();
    player->Wait(0.35);
    player->Back();
    EXPECT_FALSE(GraphicAt({300, 600})->IsWithin(*FindObject("Panel - MainShop")));
    player->Wait(0.2);
    // Once the slide is over, the store must take touches again and the next pack must open as
    // usual.
    OpenPack(player, "palette");
    player->Wait(1);
    ChoosePicture(player, 1);
    player.WaitFor(SETUP_POPUP);
}

}  // namespace
}  // namespace collection_test
