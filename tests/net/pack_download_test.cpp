#include <filesystem>

#include "core/constants.h"
#include "core/model/pack.h"
#include "core/utility.h"
#include "engine/ui/slider.h"
#include "net/store_kit_handler.h"
#include "online.h"
#include "platform/unicode.h"
#include "store/shop_subcategory.h"
#include "store/shop_view_controller.h"
#include "support/failing_disk.h"
#include "support/menu_steps.h"
#include "support/puzzle_steps.h"
#include "support/store_steps.h"
#include "support/zip_bytes.h"

namespace quillory {
namespace {

using support::GetPack;
using support::Pack;
using support::ZipOf;

constexpr const char* IMAGES = "Woodland/images-hd.zip";
constexpr const char* THUMBNAILS = "Woodland/thumb_c-hd.zip";
constexpr const char* COMPLETE = "Download Complete";
constexpr const char* FAILURE = "Download failure";

bool IsDownloaded(const std::string& id) {
    return Utility::IsDownloaded(*Pack(id));
}

bool IsBarShown() {
    return Player::Has("Download Bar");
}

class PackDownload : public Online {
protected:
    void SetUp() override { Start(); }

    void WaitForUnpacking() { player.WaitFor("Blocking View"); }
    void WaitForPopupToGo() {
        player.WaitUntil("the popup to go", [] { return !Player::Has("General - Popup"); });
    }
};

TEST_F(PackDownload, TakesAQueueOfThreeInTurnAndPlayOpensTheLast) {
    support::PressShop(player);
    for (const char* id : {"woodland", "skies", "indigo"}) GetPack(id);
    EXPECT_TRUE(Player::Sees("Downloading... 1 of 3"));
    WaitToSee("Downloading... 2 of 3");
    EXPECT_TRUE(IsDownloaded("woodland") && !IsDownloaded("skies"));
    EXPECT_EQ(Asked("Indigo/images"), 0);
    WaitToSee("Downloading... 3 of 3");
    WaitToSee(COMPLETE);

    for (const char* id : {"woodland", "skies", "indigo"}) {
        EXPECT_TRUE(IsDownloaded(id) && !Pack(id)->IsDownloadinginProgress) << id;
        EXPECT_EQ(Pack(id)->Progress, 100);
        EXPECT_THAT(*Stored("Profile.cloud"), testing::HasSubstr(id));
    }
    EXPECT_THAT(platform::ListFiles(player.File("Woodland")), testing::IsEmpty());
    EXPECT_FALSE(Director().isPackDownloadRunning);

    player.Tap("Button - Play Download");
    EXPECT_FALSE(IsBarShown() || player->device.keptAwake);
    player.WaitFor("Panel - MyCollection");
    WaitToSee(platform::ToUpper(Pack("indigo")->SubCatDisplayName));
}

TEST_F(PackDownload, FetchesTheSmallArchivesOnAPhone) {
    player.setup.screen = support::PHONE;
    Restart();
    support::DownloadPack(player, "woodland");
    EXPECT_EQ(Asked("Woodland/images.zip") + Asked("Woodland/thumb_c.zip"), 2);
}

TEST_F(PackDownload, LeavesTheStoresLastRowClearOfItsBar) {
    support::PressShop(player);
    GetPack("woodland");
    WaitToSee(COMPLETE);
    support::ScrollToEnd(player);
    float bottom = 0;
    for (const ShopSubcategory* tile : support::Store().mainScrollGrid->GetAllInChildren<ShopSubcategory>())
        bottom = std::max(bottom, drive::RectOf(tile->Owner()).max.y);
    // The room that the rows leave below them when the bar is down.
    EXPECT_GE(drive::RectOf(player.WaitFor("Download Bar")).min.y - bottom, 64);
}

TEST_F(PackDownload, GoesOnAfterNoAndEndsAfterYes) {
    host.Break(IMAGES, Fault::Stalled);
    GetPack("woodland");
    GetPack("skies");
    player.Tap("Button - Cancel Download");
    player.TapText("NO");
    WaitForPopupToGo();
    EXPECT_NEAR(Pack("woodland")->Progress, 0.5 * 2 / 3 + 1.0 / 3, 0.01);
    EXPECT_TRUE(Director().isPackDownloadRunning);

    player.Tap("Button - Cancel Download");
    player.TapText("YES");
    WaitForPopupToGo();
    host.Mend();
    player->Wait(2);
    for (const char* id : {"woodland", "skies"}) {
        EXPECT_FALSE(IsDownloaded(id) || Pack(id)->IsDownloadinginProgress) << id;
        EXPECT_EQ(Pack(id)->Progress, -1);
    }
    EXPECT_FALSE(IsBarShown() || Director().isPackDownloadRunning || Stored("Woodland/temp1.zip"));
}

TEST_F(PackDownload, AsksOnceHoweverOftenCancelIsTapped) {
    support::OpenStore(player);
    host.Break(IMAGES, Fault::Stalled);
    GetPack("woodland");
    const Vec2 cancel = support::CentreOf(player.WaitFor("Button - Cancel Download"));
    for (int taps = 0; taps < 3; ++taps) player->Tap(cancel);
    player.TapText("NO");
    WaitForPopupToGo();
    host.Mend();
    WaitToSee(COMPLETE);
    player.Tap("Button - Play Download");
    player.WaitFor("Panel - MyCollection");
}

TEST_F(PackDownload, OffersPlayAgainOnlyWhileThePackIsThere) {
    const auto leaveStore = [&] {
        player->Back();
        player->Wait(1);
        ASSERT_FALSE(IsBarShown());
    };
    support::OpenStore(player);
    support::DownloadPack(player, "woodland");
    leaveStore();
    support::OpenStore(player);
    EXPECT_TRUE(Player::Has("Button - Play Download"));

    leaveStore();
    Utility::RemoveSubCatImagesAndThumbC("Woodland");
    support::OpenStore(player);
    EXPECT_FALSE(IsBarShown());
}

TEST_F(PackDownload, CanBeCancelledWhileItIsUnpacked) {
    host.Break(IMAGES, Fault::Stalled);
    GetPack("woodland");
    player.Tap("Button - Cancel Download");
    host.Mend();
    WaitForUnpacking();
    QLStoreKitHandler::Instance()->OKButtonPressed();
    player->Wait(2);
    EXPECT_FALSE(IsDownloaded("woodland") || IsBarShown());
    support::DownloadPack(player, "skies");
}

TEST_F(PackDownload, RestartsFourEarlyFailuresThenOffersRetry) {
    host.Break("Woodland/", Fault::ServerError);
    GetPack("woodland");
    WaitToSee(FAILURE);
    EXPECT_EQ(Asked(IMAGES), 5);

    host.Mend();
    host.Break("Woodland/", Fault::ServerError, 2);
    player.Tap("Button - Retry Download");
    WaitToSee(COMPLETE);
    player->Wait(30);
    EXPECT_TRUE(Player::Sees(COMPLETE) && IsDownloaded("woodland"));
}

TEST_F(PackDownload, GivesUpOnAStalledTransferAndThenOnTheQueue) {
    host.Break(IMAGES, Fault::Stalled);
    GetPack("woodland");
    GetPack("skies");
    WaitToSee(FAILURE);
    EXPECT_EQ(Asked(IMAGES), 1);
    player->Wait(24);
    EXPECT_TRUE(IsBarShown());
    player->Wait(2);
    EXPECT_FALSE(IsBarShown() || Pack("skies")->IsDownloadinginProgress);
    EXPECT_EQ(Pack("skies")->Progress, 0);
}

TEST_F(PackDownload, FailsWithoutAToken) {
    ExpireToken();
    host.Break("login", Fault::ServerError);
    GetPack("woodland");
    WaitToSee(FAILURE);
    EXPECT_EQ(Asked(IMAGES), 0);
    EXPECT_FALSE(Director().isPackDownloadRunning);
}

TEST_F(PackDownload, GoesOnUnseenDuringAPuzzle) {
    host.Break(IMAGES, Fault::Stalled);
    GetPack("woodland");
    GetPack("skies");
    support::StartPuzzle(player);
    host.Mend();
    host.Break("Skies/images", Fault::Stalled);
    player.WaitUntil("the second pack", [] {
        EXPECT_FALSE(IsBarShown() || Player::Has("Blocking View"));
        return Pack("skies")->Progress > 0.5f;
    });
    EXPECT_TRUE(IsDownloaded("woodland"));

    player->Back();
    player.TapText("YES");
    WaitToSee("Downloading... 2 of 2");
    player->Wait(0.1);
    EXPECT_EQ(FindObject("Download Progress")->Require<Slider>().Value(), Pack("skies")->Progress);
    host.Mend();
    WaitToSee(COMPLETE);
}

TEST_F(PackDownload, RefusesArchivesThatAreNoPack) {
    for (const auto& archive : {ZipOf({{"thumb_c/0.jpg", "x"}, {"thumb_c/../../../escaped", "x"}}),
                                ZipOf({{"something/else", "x"}})}) {
        host.Reply(THUMBNAILS, archive);
        GetPack("woodland");
        WaitToSee(FAILURE);
        EXPECT_FALSE(IsDownloaded("woodland") || Stored("escaped") || Player::Has("Blocking View"));
        player->Wait(26);
    }
    EXPECT_EQ(player.Count("analytics", "[AmazonIssue]Downloading"), 2);
}

TEST_F(PackDownload, ReplacesAnEarlierCopyOnlyWithAWholeOne) {
    support::DownloadPack(player, "woodland");
    const auto first = Stored("Woodland/images/0.jpg"), second = Stored("Woodland/images/1.jpg");

    host.Reply(IMAGES, ZipOf({{"images/0.jpg", "new"}}));
    host.Break(THUMBNAILS, Fault::Garbage, 1);
    GetPack("woodland");
    WaitToSee(FAILURE);
    EXPECT_TRUE(IsDownloaded("woodland") && Stored("Woodland/images/0.jpg") == first);

    player.Tap("Button - Retry Download");
    WaitToSee(COMPLETE);
    EXPECT_TRUE(Stored("Woodland/images/0.jpg") == "new" && Stored("Woodland/images/1.jpg") == second);
}

TEST_F(PackDownload, KilledHalfWayDoesNotCountAsDownloaded) {
    const std::string large(2 << 20, 'x');
    host.Reply(THUMBNAILS, ZipOf({{"thumb_c/8.jpg", large}, {"thumb_c/9.jpg", large}}), 200, 1);
    GetPack("woodland");
    WaitForUnpacking();
    player.WaitUntil("the pictures to be out",
                     [&] { return !platform::IsFile(player.File("Woodland/temp.zip")); });
    Restart();
    EXPECT_FALSE(IsDownloaded("woodland"));

    support::DownloadPack(player, "woodland");
    EXPECT_TRUE(IsDownloaded("woodland") && !Stored("Woodland/thumb_c/8.jpg"));
}

TEST_F(PackDownload, AHangingTransferHoldsTheClockToRealTimeAndEndsWithTheGame) {
    host.Break(IMAGES, Fault::Stalled);
    GetPack("woodland");
    player.WaitUntil("half of the pictures", [] { return Pack("woodland")->Progress > 0.3f; });

    const auto start = std::chrono::steady_clock::now();
    player->Wait(0.5);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_TRUE(Pack("woodland")->IsDownloadinginProgress);

    Restart();
    for (const auto& entry : std::filesystem::directory_iterator(player.File("Woodland"))) {
        EXPECT_EQ(entry.path().filename(), "temp1.zip") << "only the thumbnails had come whole";
    }
    EXPECT_FALSE(IsDownloaded("woodland"));
}

TEST_F(PackDownload, OnAFullDiskAsksForRoom) {
    for (const auto& [error, whileUnpacking] : {std::pair(ENOSPC, false), std::pair(EDQUOT, true)}) {
        host.ForgetRequests();
        GetPack("woodland");
        if (whileUnpacking) WaitForUnpacking();
        support::WhileFailing(support::WRITING, error, [&] { WaitToSee(FAILURE); });
        WaitToSee(QLConstants::DISK_FULL_ERROR);
        EXPECT_EQ(Asked(IMAGES), 1);
        player.TapText("OK");
        WaitForPopupToGo();
        EXPECT_TRUE(Player::Sees(FAILURE) && !IsDownloaded("woodland"));
        player->Wait(26);
    }
}

struct ArchiveRequest {
    const char *name, *path;
};

using ArchiveFaults = OverFaults<ArchiveRequest>;

TEST_P(ArchiveFaults, EndInTheFailureDisplayAndRetryMendsThem) {
    Start();
    host.Break(request.path, fault);
    GetPack("woodland");
    WaitToSee(FAILURE);
    EXPECT_FALSE(IsDownloaded("woodland") || Director().isPackDownloadRunning);

    host.Mend();
    player.Tap("Button - Retry Download");
    WaitToSee(COMPLETE);
    EXPECT_TRUE(IsDownloaded("woodland"));
}

INSTANTIATE_TEST_SUITE_P(Each, ArchiveFaults,
                         testing::Combine(testing::Values(ArchiveRequest{"Images", IMAGES},
                                                          ArchiveRequest{"Thumbnails", THUMBNAILS}),
                                          testing::ValuesIn(FAULTS)),
                         ArchiveFaults::Name);

}  // namespace
}  // namespace quillory
