/*
 * Drives the page of a single pack through a simulated player and a local host. A test opens a
 * pack, taps, drags or waits, and then reads the live components, the host's record of requests
 * and the files the game has written. The fixture opens the store beforehand, but View and Strip
 * work only once a pack's page is open. Faults are set on the host before the step that should
 * meet them and lifted with Mend. Several tests change a pack in the catalogue directly, which has
 * to happen before the page is opened to take effect there.
 */
#include <gmock/gmock.h>

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/json.h"
#include "core/utility.h"
#include "platform/files.h"
#include "platform/unicode.h"
#include "store/detail/recomended_pack_item.h"
#include "store/detail/shop_images_controller.h"
#include "store/detail/stack_scrolling_shop.h"
#include "store/discovery/new_pack_popup_controller.h"
#include "store/discovery/related_packs.h"
#include "store/shop_view_controller.h"
#include "support/local_host.h"
#include "support/pack_detail_steps.h"
#include "support/puzzle_steps.h"
#include "support/store_steps.h"

namespace quillory {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

/// The pack "waterside": eight pictures, and related packs.
constexpr const char* WATER = "By the Water";
// The folder as the host is asked for it; the game keeps the files under "Waterside/thumb_s",
// without "-hd".
constexpr const char* WATER_THUMBNAILS = "Waterside/thumb_s-hd/";

/// An event is journalled once for each analytics service.
constexpr int SERVICES = 2;

class PackDetail : public testing::Test {
protected:
    PackDetail() { OpenStore(player); }

    // Gives the catalogue's own pack, so a test that changes it changes what the game shows next.
    static PackPtr Pack(const char* id) { return Director().MetaDataModel->GetSubcategoryWithId(id); }
    static ShopImagesController& View() { return *FindComponent<ShopImagesController>(); }
    static StackScrollingShop& Strip() { return *View().subcategoryStackScroller; }
    static std::vector<Object*> Thumbnails() { return FindObjects("Frame/Well/texure"); }
    static int PicturesShown() {
        const auto isShown = [](const Object* each) {
            return each->Require<Image>().GetTexture() != nullptr;
        };
        return static_cast<int>(std::ranges::count_if(Thumbnails(), isShown));
    }
    // Rounded, so that positions can be compared exactly after the strip has moved and come back.
    static std::vector<float> LeftEdges(const Object& holder) {
        std::vector<float> edges;
        for (const Object* column : holder.Children())
            edges.push_back(std::round(column->AnchoredPosition().x));
        return edges;
    }

    /// As an opened push notification does.
    static void ChangeTo(const std::string& packId) {
        // ChangePack takes no argument, so the id must be in place before the call.
        Director().subcategoryIdFromPush = packId;
        View().ChangePack();
    }

    // Waits for exactly this number; a page that shows more pictures fails too.
    void AwaitPictures(int count) {
        player.WaitUntil("the thumbnails", [=] { return PicturesShown() == count; });
    }
    void Reopen(const std::string& packId) {
        LeavePackDetail(player);
        // Forgotten between leaving and opening, so that Requests afterwards tells of the new
        // visit alone.
        host.ForgetRequests();
        OpenPackDetail(player, packId);
    }
    std::optional<std::string> File(const std::string& name) const {
        return platform::ReadFile(player.File(name));
    }
    std::vector<int> SecondsBrowsed() const {
        std::vector<int> seconds;
        const JsonNode history = JsonNode::Parse(File("BrowsingHistory").value_or(""));
        for (const JsonNode& entry : history.AsList()) seconds.push_back(entry["time"].AsInt());
        return seconds;
    }

    // Must stay above the player, whose settings come from it: members are made in the order they
    // are declared and destroyed in reverse, so the host also outlives the game.
    LocalHost host;
    Player player{{.settings = host.Settings()}};
};

TEST_F(PackDetail, FetchesThumbnailsOnceForEachVersionOfThePack) {
    OpenPackDetail(player, "waterside");
    EXPECT_TRUE(player.Sees("8 PUZZLES"));
    EXPECT_EQ(View().price->GetText(), "FREE");
    AwaitPictures(8);

    const auto fetchedAtNextVisit = [&] {
        Reopen("waterside");
        AwaitPictures(8);
        return host.Requests(WATER_THUMBNAILS).size();
    };
    EXPECT_EQ(fetchedAtNextVisit(), 0u);
    // Another version makes the cached thumbnails stale. The new number is then stored beside
    // them, so the visit after that asks for nothing.
    Pack("waterside")->VersionNumber = 77;
    EXPECT_EQ(fetchedAtNextVisit(), 8u);
    EXPECT_EQ(File("Waterside/thumb_s/version.txt"), "77");
    EXPECT_EQ(fetchedAtNextVisit(), 0u);
    // A stored version that is no number counts as a different one, and the eight are fetched
    // again.
    platform::ReplaceFile(player.File("Waterside/thumb_s/version.txt"), "seventy-seven");
    EXPECT_EQ(fetchedAtNextVisit(), 8u);
}

TEST_F(PackDetail, NeverCachesAnAnswerThatIsNoPicture) {
    host.Break("Waterside/thumb_s-hd/1.jpg", Fault::Garbage);
    host.Break("Waterside/thumb_s-hd/2.jpg", Fault::ServerError);
    OpenPackDetail(player, "waterside");
    AwaitPictures(6);
    // Leaves time for a bad answer to be shown by mistake; both spinners must still be there.
    player->Wait(1);
    EXPECT_THAT(FindObjects("Frame/Well/Spinner"), SizeIs(2));
    EXPECT_EQ(File("Waterside/thumb_s/1.jpg"), std::nullopt);

    host.Mend();
    Reopen("waterside");
    AwaitPictures(8);
    // Six pictures come from the cache, and just the two that failed are asked for again.
    EXPECT_THAT(host.Requests(WATER_THUMBNAILS), SizeIs(2));
}

TEST_F(PackDetail, ShowsOddEmptyAndGiftPacks) {
    OpenPackDetail(player, "greenery");
    AwaitPictures(7);
    // Seven pictures make three of these, as 3 * 2 = 6 leaves one over.
    EXPECT_THAT(FindObjects("Shop Images/Cell 2"), SizeIs(3));

    Reopen("miniatures");
    player->Wait(25);
    EXPECT_THAT(FindObjects("Free Pack"), SizeIs(Pack("miniatures")->GetImageModels().size()));
    EXPECT_THAT(host.Requests("Miniatures/thumb_s"), IsEmpty());

    // Emptied before the page opens. A pack without pictures must still show its count and start
    // its download.
    Pack("waterside")->SetImageModels({});
    Reopen("waterside");
    // The one entry is for "greenery": "miniatures" was open for 25 seconds but is a gift, and
    // "waterside" has not been left yet.
    EXPECT_THAT(SecondsBrowsed(), SizeIs(1)) << "a gift is not timed";
    EXPECT_TRUE(player.Sees("0 PUZZLES"));
    host.Break(".zip", Fault::Silent);
    player.TapText("GET");
    player.WaitFor(PACK_DETAIL + "/Download/Progress", 1);
}

TEST_F(PackDetail, PilesColumnsAtTheLeftAndBringsThemBack) {
    PictureList& pictures = Pack("waterside")->GetImageModels();
    // Repeats the first picture up to sixteen, which gives the grid enough columns to pile up.
    pictures.resize(16, pictures.front());
    const auto appearances = [&] { return player.Count("analytics", "Recommendations Appear") / SERVICES; };
    OpenPackDetail(player, "waterside");
    const std::vector<float> atRest = LeftEdges(*View().imagesGrid);
    EXPECT_EQ(appearances(), 0);

    for (int round = 0; round < 2; ++round) {
        ScrollToRelatedPacks(player);
        // The first columns stop 20 apart, at 15, 35 and 55, and the rest come to lie on the
        // third.
        EXPECT_THAT(LeftEdges(*Strip().StackedItemsHolder), ElementsAre(15, 35, 55, 55, 55, 55));
        EXPECT_EQ(Strip().recommendedCanvasGroup->Alpha(), 1);
        EXPECT_THAT(FindObjects("Pack - Recomended"),
                    SizeIs(Utility::GetSubcategoriesForRecommendation(Pack("waterside")).size()));

        for (int drag = 0; drag < 3; ++drag) DragStrip(player, 1400);
        EXPECT_EQ(LeftEdges(*View().imagesGrid), atRest);
        EXPECT_EQ(Strip().recommendedCanvasGroup->Alpha(), 0);
    }
    // The related packs came into view in both rounds, but one opening of the page reports them
    // once.
    EXPECT_EQ(appearances(), 1);
}

TEST_F(PackDetail, WalksBackThroughRelatedPacksAndReportsEachVisitOnce) {
    OpenPackDetail(player, "autumn");
    const std::string second = FollowRelatedPack(player);
    const std::string third = FollowRelatedPack(player);
    ASSERT_NE(third, second);
    // A visit is written down when its pack is left, so the third pack, still shown, has no entry
    // yet.
    const std::vector<int> outward = SecondsBrowsed();
    ASSERT_THAT(outward, SizeIs(2));

    player->Back();
    player->Wait(0.3);
    player->Back();
    AwaitShownPack(player, second);
    player->Wait(5);
    EXPECT_EQ(ShownPack(), platform::ToUpper(second)) << "the hasty second tap is ignored";
    player->Back();
    AwaitShownPack(player, "Autumn Gold");
    // The second visit to the same pack adds its five seconds to the entry that is there instead
    // of making another.
    EXPECT_EQ(SecondsBrowsed().at(1), outward.at(1) + 5);

    LeavePackDetail(player);
}

TEST_F(PackDetail, ARelatedPackAndTheWayBackClickOnceATap) {
    OpenPackDetail(player, "autumn");
    // Counted from here, since opening the page may have clicked already; the difference belongs
    // to the one tap.
    int clicks = player.Count("sound", "generalButton");
    FollowRelatedPack(player);
    EXPECT_EQ(player.Count("sound", "generalButton") - clicks, 1) << "the related pack";

    clicks = player.Count("sound", "generalButton");
    player.Tap("Panel - Shop Subcategory/Bar/Button - Back");
    AwaitShownPack(player, "Autumn Gold");
    EXPECT_EQ(player.Count("sound", "generalButton") - clicks, 1) << "back to the first pack";
}

TEST_F(PackDetail, IgnoresTapsWhileItFadesToAnotherPack) {
    OpenPackDetail(player, "waterside");
    ScrollToRelatedPacks(player);
    // The place is noted beforehand because the taps below follow at once, while the page is
    // changing.
    const Vec2 related = CentreOf(player.WaitFor("Pack - Recomended"));
    player->Tap(related);
    player->Tap(related);
    player->Back();
    player.TapText("GET");
    player->Wait(2);
    // Neither the second tap, nor Back, nor GET may act during the fade. Had GET done so, a
    // download would have been asked for.
    EXPECT_THAT(host.Requests(".zip"), IsEmpty());
    ASSERT_THAT(ShownPack(), testing::Not(testing::AnyOf("", "BY THE WATER")));

    // One step back reaches the first pack, so the double tap added a single step to the way back.
    player->Back();
    AwaitShownPack(player, WATER);
    LeavePackDetail(player);
}

TEST_F(PackDetail, CollapsesIntoOnePileWhileItsPackDownloads) {
    OpenPackDetail(player, "waterside");
    AwaitPictures(8);
    ScrollToRelatedPacks(player);
    host.Break(".zip", Fault::Stalled);
    // Tapping a thumbnail starts the download just as GET would.
    player->Tap(CentreOf(*Thumbnails().back()));
    player.WaitUntil(
        "the message", [] { return Player::Sees(QLConstants::DOWNLOADING_IN_BACKGROUNND); }, 1.5);

    EXPECT_FALSE(View().buyButton->Interactable());
    EXPECT_EQ(Strip().recommendedCanvasGroup->Alpha(), 0);
    ASSERT_THAT(Thumbnails(), SizeIs(8));
    // One pile means that the thumbnails share the strip's centre across and the first one's
    // height, within one unit.
    for (const Object* each : Thumbnails()) {
        EXPECT_THAT(CentreOf(*each).x, FloatNear(CentreOf(Strip().Owner()).x, 1));
        EXPECT_THAT(CentreOf(*each).y, FloatNear(CentreOf(*Thumbnails().front()).y, 1));
    }
    EXPECT_THAT(host.Requests(".zip"), SizeIs(2));

    // The same pack arriving by push during its download must be answered with a message and not
    // start over.
    ChangeTo("waterside");
    player.WaitUntil(
        "the message", [] { return Player::Sees(QLConstants::INAPP_ALREADY_IN_QUEUE); }, 5);
    EXPECT_EQ(View().price->GetText(), "OWNED");

    host.Mend();
    player.WaitUntil("the download", [] { return !Player::Has(PACK_DETAIL + "/Download/Progress"); });
    EXPECT_EQ(View().downloadMsg->GetText(), "");
    EXPECT_TRUE(Utility::IsDownloaded(*Pack("waterside")));
    LeavePackDetail(player);
    // A visit in which the pack was got leaves no browsing time behind.
    EXPECT_THAT(SecondsBrowsed(), IsEmpty());
}

TEST_F(PackDetail, OffersItsPackAgainWhenTheDownloadIsCancelled) {
    OpenPackDetail(player, "waterside");
    host.Break(".zip", Fault::Stalled);
    player.TapText("GET");
    player.WaitFor(PACK_DETAIL + "/Download/Progress");
    player.TapText("CANCEL");
    player.TapText("YES");
    player->Wait(1);
    EXPECT_FALSE(player.Sees(QLConstants::DOWNLOADING_IN_BACKGROUNND));

    // The second GET has to run to the end, which shows that the cancelled download left nothing
    // in its way.
    host.Mend();
    player.TapText("GET");
    player.WaitUntil("the download", [] { return Utility::IsDownloaded(*Pack("waterside")); });
}

TEST_F(PackDetail, APushedPackReplacesTheShownOneAndItsWayBack) {
    OpenPackDetail(player, "waterside");
    FollowRelatedPack(player);
    ScrollToRelatedPacks(player);
    ChangeTo("geometry");
    AwaitShownPack(player, Pack("geometry")->SubCatDisplayName);
    AwaitPictures(static_cast<int>(Pack("geometry")->GetImageModels().size()));
    // The strip was scrolled to the related packs before the change, so the new pack must bring it
    // back to its start.
    EXPECT_NEAR(View().imagesGrid->AnchoredPosition().x, 0, 0.5);
    LeavePackDetail(player);
}

TEST_F(PackDetail, TwentySecondsOfLookingMakeAPackRecommendedAtTheNextLaunch) {
    OpenPackDetail(player, "autumn");
    player->Wait(15);
    player->Pause();
    player->Wait(60);
    player->Resume();
    player->Wait(10);
    Reopen("waterside");
    player->Wait(20);
    LeavePackDetail(player);
    // Resuming starts the count afresh: of 15 seconds, a pause of 60 and another 10, "autumn"
    // keeps 10.
    EXPECT_THAT(SecondsBrowsed(), ElementsAre(10, 20));
    EXPECT_FALSE(player.Has("Recommended"));

    // The row is made at launch from the history on disk, so it is missing until the game has been
    // started again.
    player.KillAndRelaunch();
    OpenStore(player);
    EXPECT_THAT(StoreRows(), testing::Contains("RECOMMENDED FOR YOU: waterside"));
}

TEST_F(PackDetail, IsReachedFromTheNewPackAnnouncement) {
    const auto announce = [] {
        Instantiate(QLNewPackPopupController::TEMPLATE, *FindObject("/Canvas - Popup"))
            .Require<QLNewPackPopupController>()
            .Announce(Pack("waterside"), "NEW PACK", "Just arrived.", *FindComponent<ShopViewController>());
    };
    announce();
    player.WaitUntil("its picture", [] { return Utility::IsPicturePresent("Waterside/newPack.jpg"); });
    EXPECT_TRUE(player.Sees("8 PUZZLES"));
    player.Tap("Panel - New Pack/Card/Button - Close");
    EXPECT_FALSE(player.Has(QLNewPackPopupController::TEMPLATE));

    announce();
    player.TapText("VIEW PACK");
    AwaitShownPack(player, WATER);
    // Counts both announcements: the second takes its picture from the file that the first one
    // saved.
    EXPECT_THAT(host.Requests("newPack-hd.jpg"), SizeIs(1));
}

TEST_F(PackDetail, IsReachedFromARelatedPackInAPuzzleWhichIsSaved) {
    StartPuzzle(player, {});
    PlaceAtHome(player, {0, 1});
    // Empty if no state has been saved yet; a new file and a changed one both count as saved
    // below.
    const auto before = File(Utility::PUZZLE_STATES_FILE);

    // Put on the canvas by hand, so that the tap leads out of a running puzzle without finishing
    // it.
    Object& cell = Instantiate(StackScrollingShop::RELATED_PACK_TEMPLATE, *FindObject("/Static Canvas"));
    cell.Require<QLRecomendedPackItem>().UpdateFields(Pack("waterside"));
    player.Tap(cell);
    AwaitShownPack(player, WATER);
    EXPECT_NE(File(Utility::PUZZLE_STATES_FILE), before);
    LeavePackDetail(player);
}

}  // namespace
}  // namespace quillory
