/*
 * Checks the row of banners at the top of the store: how it turns by swipe and by itself, what a
 * tap opens, and where the pictures come from. EnterWith stocks the banners and enters the store,
 * Swipe drags and lets the row settle, and Page and Pictures read the result from the scene. A row
 * of three or more goes round, while a shorter one stops at its ends.
 */
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/files.h"
#include "store/shop_view_controller.h"
#include "storefront.h"

namespace quillory {
namespace {

using namespace support;

constexpr Vec2 ON_THE_BANNER{1024, 450};
// Pixels the finger travels: a negative distance moves it left and brings on the next banner.
constexpr float FORWARDS = -300, BACKWARDS = 300;

class StoreBanners : public Storefront {
protected:
    Player& EnterWith(int banners) {
        AddCategory("Birds", {MakePack("owls")});
        // Added from the highest number down, so that the row must sort by the number and not by
        // when a banner was added.
        for (int order = banners; order > 0; --order) AddBanner("owls", order);
        return Enter();
    }

    /// The banner that fills the row, and the lit dot: "banner/dot".
    static std::string Page() {
        std::string page;
        for (const Object* banner : FindObject("Promotions/Horizontal Content Panel")->Children()) {
            // Within one unit of the centre, so a banner still on its way leaves its half of the
            // text empty.
            if (std::abs(CentreOf(*banner->FindChild("Card")).x - ON_THE_BANNER.x) < 1)
                page += banner->Name();
        }
        for (const Object* dot : Store().paginationContainer->Children()) {
            if (dot->Require<Toggle>().IsOn()) page += fmt::format("/{}", dot->SiblingIndex());
        }
        return page;
    }

    /// "shown" for a banner with its picture, "waiting" for one with its spinner, in the row's order.
    static std::vector<std::string> Pictures() {
        std::vector<std::string> pictures;
        for (const Object* banner : FindObject("Promotions/Horizontal Content Panel")->Children()) {
            const bool isShown = banner->FindChild("Card/Image")->Require<Image>().GetTexture() != nullptr;
            pictures.push_back(banner->FindChild("Card/Indicator")->ActiveSelf() || !isShown ? "waiting"
                                                                                             : "shown");
        }
        return pictures;
    }

    std::string Swipe(float pixels) {
        game->Drag(ON_THE_BANNER, ON_THE_BANNER + Vec2{pixels, 0});
        (*game)->Wait(0.6);
        return Page();
    }
};

TEST_F(StoreBanners, GoRoundInBothDirections) {
    EnterWith(4);
    // In a round row the first page is the object named "1", with dot 0. The object "0" waits on
    // its left as the last page, so swiping on from "3/2" gives "0/3".
    EXPECT_EQ(Page(), "1/0");
    for (const char* page : {"2/1", "3/2", "0/3", "1/0", "2/1"}) EXPECT_EQ(Swipe(FORWARDS), page);
    for (const char* page : {"1/0", "0/3", "3/2", "2/1"}) EXPECT_EQ(Swipe(BACKWARDS), page);
    // A drag of 200 springs back, where 300 turns the page.
    for (const float tooShort : {200.0f, -200.0f}) EXPECT_EQ(Swipe(tooShort), "2/1");
}

TEST_F(StoreBanners, AdvanceByThemselvesButNotUnderAFinger) {
    Player& player = EnterWith(3);
    player.WaitUntil(
        "they advance", [] { return Page() == "2/1"; }, 6);

    // The finger comes down in the middle of the next advance.
    player->Wait(4.7);
    player->Down(0, ON_THE_BANNER);
    player.Slide(0, ON_THE_BANNER, ON_THE_BANNER + Vec2{100, 0});
    // Long enough for two more advances, which the resting finger must hold back.
    player->Wait(12);
    player->Up(0, ON_THE_BANNER + Vec2{100, 0});
    // The wait starts again when the finger lifts: after 4.8 seconds the row still shows "0/2",
    // and a second later it has moved on.
    player->Wait(4.8);
    EXPECT_EQ(Page(), "0/2");
    player->Wait(1);
    EXPECT_EQ(Page(), "1/0");
}

TEST_F(StoreBanners, TwoArePagedToAndFro) {
    Player& player = EnterWith(2);
    EXPECT_EQ(Swipe(BACKWARDS), "0/0");
    EXPECT_EQ(Swipe(FORWARDS), "1/1");
    EXPECT_EQ(Swipe(FORWARDS), "1/1");
    // Left alone, the row does return from the last banner to the first, which a swipe does not
    // do.
    player->Wait(5.5);
    EXPECT_EQ(Page(), "0/0");
}

TEST_F(StoreBanners, OneStaysAndOpensItsPack) {
    Player& player = EnterWith(1);
    for (const float swipe : {FORWARDS, BACKWARDS}) EXPECT_EQ(Swipe(swipe), "0/0");
    EXPECT_TRUE(Player::Sees("1 puzzles"));
    player->Tap(ON_THE_BANNER);
    EXPECT_TRUE(Player::Has("Panel - Shop Subcategory"));
}

TEST_F(StoreBanners, NoneLeaveTheRowEmpty) {
    EnterWith(0);
    // With no banner and no dot the page reads as empty text, and the swipe must do no harm.
    EXPECT_EQ(Swipe(FORWARDS), "");
}

TEST_F(StoreBanners, OneWithoutAPackShowsItsNameAndDoesNothing) {
    AddBanner("gone");
    Player& player = EnterWith(0);
    player->Tap(ON_THE_BANNER);
    EXPECT_TRUE(Player::Sees("About gone"));
    EXPECT_FALSE(Player::Sees(" puzzles"));
    EXPECT_FALSE(Player::Has("Panel - Shop Subcategory"));
}

TEST_F(StoreBanners, OfTheBuiltInCatalogueComeFromTheFilesHostOrKeepTheirOwnPictures) {
    host.Break("Metadata", Fault::ServerError);
    host.Configure("featuredPacksVersion", "2");
    game.emplace(PlayerSetup{TABLET, host.Settings()});
    OpenStore(*game);
    // An empty row does not count, or the wait could end before the banners are made.
    const auto shown = [] { return !Pictures().empty() && std::ranges::count(Pictures(), "waiting") == 0; };
    const auto cached = [this] { return platform::ListFiles(game->File("Promotion")).size(); };
    game->WaitUntil("every banner fetched",
                    [&] { return cached() == Director().MetaDataModel->_promotionsList.size() && shown(); });
    const auto asked = host.Requests("/Banners/");
    // As many requests as files, so no picture was fetched twice.
    ASSERT_EQ(asked.size(), cached());
    for (const HostRequest& request : asked)
        EXPECT_THAT(request.path, testing::MatchesRegex("/files/Banners/.*-hd.jpg"));

    // With a newer version again and nothing to be had, each keeps the picture that came with the game.
    host.Break("Banners", Fault::ServerError);
    host.Configure("featuredPacksVersion", "3");
    // Launched twice, because the failed fetches of the first launch must not cost the second its
    // pictures.
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        game->WaitUntil("every banner's picture", shown, 10);
    }
}

}  // namespace
}  // namespace quillory
