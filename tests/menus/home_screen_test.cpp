/*
 * Tests the home screen from launch onwards: its slideshow, the buttons that fly in, and the ways
 * to the store, the collection and back. The tests steer a Player and let time pass, then look at
 * the objects on the screen, the textures that the slideshow holds and the recorded sounds and
 * links. The slideshow's timing matters, as its pictures are loaded and released in turn. The last
 * test runs a second slideshow driver on the same images.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "menus/home/home_animation_event_listener.h"
#include "menus/home/home_screen_animation_tween.h"
#include "support/collection_steps.h"
#include "support/local_host.h"
#include "support/menu_steps.h"
#include "support/overlay_steps.h"
#include "support/puzzle_steps.h"

namespace quillory {
namespace {

using namespace support;

constexpr const char* STORE = "/Canvas - Shop/Panel - MainShop";
constexpr const char* PACK_DETAIL = "/Canvas - Shop/Panel - Shop Subcategory";

/// The numbers, from 1, of the slideshow's pictures that hold a texture.
std::vector<int> LoadedPictures(const HomeScreenAnimationTween& slideshow) {
    std::vector<int> loaded;
    for (int index = 0; index < HOME_PICTURES; ++index) {
        if (slideshow.animationImageArray.at(index)->GetTexture()) loaded.push_back(index + 1);
    }
    return loaded;
}

HomeScreenAnimationTween& Slideshow(Player& player) {
    return player.WaitFor("Home Screen/Slideshow").Require<HomeScreenAnimationTween>();
}

bool FillsTheScreen(const Object& object) {
    // Two opposite corners suffice for an upright rectangle, and half a unit of slack absorbs
    // rounding.
    const Rect rect = object.ScreenRect().Grown(0.5f);
    return rect.Contains({0, 0}) && rect.Contains(ScreenSize());
}

TEST(HomeScreen, TheButtonsFlyInAfterAPauseAndAgainAfterTheStore) {
    Player player;
    player.WaitFor(HOME_SCREEN);
    player->Wait(2);
    EXPECT_FALSE(Player::Sees("PLAY"));
    ReachHome(player);
    EXPECT_TRUE(Player::Sees("PLAY"));
    EXPECT_FALSE(Player::Has("Button - Like"));
    EXPECT_FALSE(Player::Has("Button - Profile"));
    // Noted at rest, to show below that the second flight ends at exactly the same point.
    const Vec2 rest = CentreOf(*FindObject("Button - Shop"));

    PressShop(player);
    EXPECT_TRUE(Player::Has("Button - Profile"));
    player->Back();
    player->Wait(1);
    EXPECT_FALSE(Player::Has(STORE));
    EXPECT_FALSE(Player::Has("Button - Profile"));
    // The store has gone, but the buttons are still in their pause before they fly in again.
    EXPECT_FALSE(Player::Sees("PLAY"));

    ReachHome(player);
    EXPECT_EQ(CentreOf(*FindObject("Button - Shop")), rest);
    EXPECT_EQ(player.Count("sound", "start_screen_buttons"), 2);
}

TEST(HomeScreen, TheLikeButtonOpensTheStorePage) {
    LocalHost host;
    host.Configure("storeLinkAndroid", "https://store.example/quillory");
    Player player({.settings = host.Settings()});
    ReachHome(player);
    player.Tap("Button - Like");
    EXPECT_EQ(player.Count("url", "https://store.example/quillory"), 1);
}

TEST(HomeScreen, RatingAndContactSaySoWhenTheyHaveNowhereToLead) {
    Player player;
    ReachHome(player);
    player.Tap("Button - Like");
    player.WaitUntil("the thanks", [] { return Player::Sees("no store page"); });
    player.TapText("OK");
    OpenSettings(player);
    player.TapText("CONTACT US");
    player.WaitUntil("the note", [] { return Player::Sees("no support address"); });
    player.TapText("OK");
    player->Wait(1);
    EXPECT_FALSE(Player::Has("General - Popup"));
    // A note on the screen is not enough: no link may have been opened behind it.
    for (const auto& event : player->TakeEvents()) EXPECT_NE(event.kind, "url") << event.name;
}

TEST(HomeScreen, TheSlideshowGoesRoundWithOnePictureAtATimeThatFillsAnyScreen) {
    for (const auto& screen : {TABLET, PHONE, platform::Screen{1690, 1000, 200}, {2400, 1080, 420}}) {
        Player player({screen});
        const auto& slideshow = Slideshow(player);
        player->Wait(0.1);
        // The list ends with 1 again to prove that the slideshow goes round.
        for (const int number : {1, 2, 3, 4, 5, 1}) {
            SCOPED_TRACE(fmt::format("picture {} at a width of {}", number, screen.width));
            const Image& picture = *slideshow.animationImageArray.at(number - 1);
            ASSERT_EQ(LoadedPictures(slideshow), std::vector{number});
            EXPECT_TRUE(FillsTheScreen(picture.Owner()));
            // One turn takes 3 + 3.7 + 0.3 = 7 seconds. The white slide is clear at 3 and nearly
            // opaque at 6.7, which hides the change of picture. The fit is checked at the start
            // and near the end of the turn, because the picture moves in between.
            player->Wait(3);
            EXPECT_EQ(slideshow.whiteSlide->Alpha(), 0);
            EXPECT_GT(picture.GetTexture()->Size().x, 1000);
            player->Wait(3.7);
            EXPECT_GT(slideshow.whiteSlide->Alpha(), 0.8f);
            EXPECT_TRUE(FillsTheScreen(picture.Owner()));
            player->Wait(0.3);
        }
    }
}

TEST(HomeScreen, PansLessOnAWiderScreen) {
    // The distance goes in steps rather than smoothly: 1.33 and 1.35 share 850, and 1.6 and 1.7
    // share 600.
    const std::pair<float, float> distances[]{{1.33f, 850}, {1.35f, 850}, {1.5f, 750},
                                              {1.6f, 600},  {1.7f, 600},  {1.78f, 450}};
    for (const auto& [ratio, distance] : distances)
        EXPECT_EQ(HorizontalPanDistance(ratio), distance) << ratio;
}

TEST(HomeScreen, PlayUncoversTheFirstBuiltInPackAndTheWayBackRestartsTheSlideshow) {
    Player player;
    const auto& slideshow = Slideshow(player);
    // Past the first turn of 7 seconds, so the slideshow is on its second picture and a restart at
    // the first can be told from simply going on.
    player->Wait(8);
    PressPlay(player);
    EXPECT_EQ(player.Count("sound", "generalButton") + player.Count("sound", "category_click"), 0);
    EXPECT_TRUE(Player::Sees("WANDERLUST"));
    EXPECT_TRUE(Player::Has("Button - Profile"));
    // Once the home screen is covered, the slideshow holds no texture at all.
    EXPECT_TRUE(LoadedPictures(slideshow).empty());

    player->Back();
    player->Wait(1);
    ASSERT_TRUE(Player::Has(STORE));
    DismissWhatsNew(player);
    player->Back();
    // Checked straight after Back, without a wait: the first picture has to be there while the
    // store still covers part of the screen.
    EXPECT_EQ(LoadedPictures(slideshow), std::vector{1}) << "behind the store as it slides away";
    EXPECT_EQ(slideshow.whiteSlide->Alpha(), 0);
    ReachHome(player);
    EXPECT_EQ(LoadedPictures(slideshow), std::vector{1});

    PressPlay(player);
    ChoosePicture(player, 0);
    EXPECT_TRUE(Player::Has("Panel - Difficulty"));
}

TEST(HomeScreen, StaysAwayAfterAPuzzleAndIsWholeWhenThePlayerGoesBackToIt) {
    Player player;
    StartPuzzle(player);
    ChooseInPauseMenu(player, "EXIT");
    FrontCell(player);
    EXPECT_FALSE(Player::Has(HOME_SCREEN));
    EXPECT_TRUE(Player::Has("Button - Profile"));

    player->Back();
    player->Wait(1);
    DismissWhatsNew(player);
    player->Back();
    ReachHome(player);
    EXPECT_TRUE(Player::Sees("Quillory"));
    // The home screen was passed over on the way out of the puzzle, so its slideshow has to start
    // properly on this first return.
    EXPECT_EQ(LoadedPictures(Slideshow(player)), std::vector{1});
    PressShop(player);
}

TEST(HomeScreen, OnlyTheFirstOfSeveralQuickTapsLeavesIt) {
    Player player;
    ReachHome(player);
    // Both centres are read before the first tap, while the buttons are at rest.
    const Vec2 shop = CentreOf(*FindObject("Button - Shop")), play = CentreOf(*FindObject("Button - Play"));
    for (const Vec2 at : {shop, shop, play}) player->Tap(at);
    player->Wait(1);

    // One sound for three taps shows that the second and third were ignored. The absent collection
    // shows the same for Play.
    EXPECT_EQ(player.Count("sound", "generalButton"), 1);
    EXPECT_FALSE(Player::Has("Panel - MyCollection"));
    DismissWhatsNew(player);
    EXPECT_TRUE(GraphicAt(ScreenSize() / 2.0f)->IsWithin(*FindObject(STORE)));
}

TEST(HomeScreen, ANotificationAtLaunchOpensItsPackOnlyWhenOnlineAndKnown) {
    const struct {
        bool online;
        const char* pack;
        bool opens;
    } cases[]{{true, "woodland", true}, {true, "no-such-pack", false}, {false, "blossom", false}};
    const LocalHost host;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pack);
        // A new player for each row, because the notification has to arrive during a launch. The
        // plain settings leave the player without a host, which makes the offline case.
        Player player({.settings = each.online ? host.Settings() : platform::Settings{}});
        player->Push(each.pack);
        player.WaitFor("/Canvas - Popup");
        player->Wait(3);
        EXPECT_EQ(Player::Has(PACK_DETAIL), each.opens);
        EXPECT_EQ(Player::Has("Button - Profile"), each.opens);
        EXPECT_EQ(Player::Sees("PLAY"), !each.opens);
        // Where no pack was opened, the player is already on the home screen and there is nothing
        // to go back from.
        if (!each.opens) continue;

        player->Back();
        player->Wait(1);
        DismissWhatsNew(player);
        player->Back();
        PressPlay(player);
    }
}

TEST(HomeScreen, TheOlderSlideshowDriverReleasesEachPictureAfterItsTurn) {
    Player player;
    auto& slideshow = Slideshow(player);
    player->Frame();
    // Both drivers work on the same images, so the first has to stop before the second takes over.
    slideshow.StopAnimation();
    auto& listener = slideshow.Owner().Add<HomeAnimationEventListener>();
    // The arrays are handed over before the next frame, by the end of which the listener has
    // loaded all five pictures.
    listener.animationImageArray = slideshow.animationImageArray;
    listener.resourceSpriteArray = slideshow.resourceSpriteArray;
    player->Frame();
    EXPECT_EQ(LoadedPictures(slideshow), (std::vector{1, 2, 3, 4, 5}));

    // Five messages, one for each picture, leave just the last one loaded. The reset then drops it
    // and loads the first.
    for (int step = 0; step < HOME_PICTURES; ++step) listener.Owner().SendMessage("AnimationIndexLoadImage");
    EXPECT_EQ(LoadedPictures(slideshow), std::vector{5});
    listener.Owner().SendMessage("AnimationIndexReset");
    EXPECT_EQ(LoadedPictures(slideshow), std::vector{1});
}

}  // namespace
}  // namespace quillory
