/*
 * Follows the daily pack through its life: the thumbnail and picture of the day are downloaded,
 * opened and stored, and are replaced when the date changes. The host supplies the date and can be
 * told to fail, stall or send garbage, while the player taps through the menus. The checks look at
 * the screen, the stored files, the saved games and the requests that reached the host. The host's
 * date must be set before the game starts or before its next heartbeat, as that is how the game
 * learns of it.
 */
#include <functional>

#include "collection_fixture.h"
#include "core/model/configuration.h"
#include "core/model/user.h"
#include "menus/collection/collection_menu.h"

namespace collection_test {
namespace {

// Both the folder of the stored files and the first part of the puzzle ids, as in "Puzzle of the
// Day_14".
constexpr const char* DAILY = "Puzzle of the Day";

class Daily : public testing::Test {
protected:
    // Called from the initialiser of the player below, so the date is fixed before the game
    // starts.
    static platform::Settings OnThe14th(LocalHost& host) {
        host.SetDate(2031, 3, 14);
        return host.Settings();
    }

    void Open() { OpenPack(player, "daily-2031-03"); }
    void AwaitThumbnail(int day) {
        player.WaitUntil("the thumbnail", [&] { return Stored(File("thumb_c", day)); });
    }
    void Download() {
        player.Tap("Button - Download");
        player.WaitFor("Button - Zoom");
    }
    // Pausing and resuming makes the game call the host again, which lets a running game notice a
    // new date.
    void Heartbeat() {
        player->Pause();
        player->Resume();
        player->Frame();
        player.WaitUntil("the heartbeat", [] { return Director().heartbeatCallCompleted; });
    }
    static std::string File(const std::string& folder, int day) {
        return fmt::format("{}/{}/{}.jpg", DAILY, folder, day);
    }

    // Must be declared before the player, whose settings come from it.
    LocalHost host;
    Player player{{.settings = OnThe14th(host)}};
};

TEST_F(Daily, ATapFetchesThePictureAndThenOpensTheSetUp) {
    Open();
    AwaitThumbnail(14);
    host.Break("DailyFree/images-hd/14.jpg", Fault::Stalled);
    ChoosePicture(player, 0);
    // The stalled transfer stops about halfway, and either rounding of the percentage will do.
    player.WaitUntil("half of it", [] { return Player::Sees("49%") || Player::Sees("50%"); });
    // While the download runs, back must neither leave the collection nor cancel it.
    player->Back();
    player->Wait(0.6);
    EXPECT_TRUE(Player::Has(COLLECTION));
    EXPECT_FALSE(Player::Has(SETUP_POPUP));

    host.Mend();
    // Needs no second tap: the download that was stalled goes on and opens the set-up by itself.
    player.WaitFor(SETUP_POPUP);
    EXPECT_EQ(Director().puzzleImagePath, File("images", 14));
    EXPECT_TRUE(Stored(File("images", 14)));
    EXPECT_FALSE(Director().isDateChanged);
    EXPECT_TRUE(Director().isBackButtonEnabled);
}

TEST_F(Daily, ANewDayBringsItsOwnPictureAndDropsYesterdaysGames) {
    Open();
    AwaitThumbnail(14);
    Download();
    Begin("Puzzle of the Day_14");
    Begin("Wanderlust_1");
    Open();
    // Opening the pack again on the same day must not count as a new one.
    EXPECT_TRUE(IsKept("Puzzle of the Day_14"));

    host.SetDate(2031, 3, 15);
    Heartbeat();
    Open();
    EXPECT_FALSE(IsKept("Puzzle of the Day_14"));
    // Only the daily pack's games go with the day. Those of other packs stay.
    EXPECT_TRUE(IsKept("Wanderlust_1"));
    AwaitThumbnail(15);
    ChoosePicture(player, 0);
    player.WaitFor(SETUP_POPUP);
    EXPECT_EQ(Director().currentPuzzleID, "Puzzle of the Day_15");
    EXPECT_TRUE(Stored(File("images", 15)));
    EXPECT_FALSE(Stored(File("images", 14)));
    EXPECT_FALSE(Stored(File("thumb_c", 14)));
}

TEST_F(Daily, NothingIsCleanedUpWhileTheDateIsUnknown) {
    Open();
    Download();
    Begin("Puzzle of the Day_14");
    Begin("Premium Pack_29");
    // Stopped before the relaunch, so the new run never hears the date from the host.
    host.Stop();
    player.KillAndRelaunch();
    ReachHome(player);

    ReturnFrom(player, "daily-2031-03", 14, false);
    player.WaitFor("Empty Note");
    player.Tap("Button - Download");
    player.WaitUntil("the apology", [] { return Player::Sees("Well, that was unexpected!"); });
    player.TapText("OK");
    player->Wait(1);
    // A failed download must also take away the cover that blocks touches, or the player would be
    // stuck.
    EXPECT_FALSE(Player::Has("Download Blocker"));
    ReturnFrom(player, "premium", 29, false);
    FrontCell(player);

    // Without a date the game cannot tell whether these are old, so both must survive opening
    // their packs.
    EXPECT_TRUE(IsKept("Puzzle of the Day_14"));
    EXPECT_TRUE(IsKept("Premium Pack_29"));
}

TEST_F(Daily, AFailedDownloadKeepsTheOldFileAndCanBeTriedAgain) {
    Open();
    Download();
    for (const Fault fault : {Fault::ServerError, Fault::Garbage, Fault::CutShort}) {
        // Clears the count, so that the check below sees only the requests of this round.
        host.ForgetRequests();
        host.Break("DailyFree/images-hd", fault);
        ChoosePicture(player, 0);
        player.WaitUntil("the apology", [] { return Player::Sees("Something went wrong"); });
        player.TapText("OK");
        player->Wait(1);
        EXPECT_TRUE(Stored(File("images", 14)));
        // One request is the tap on the picture. A second would mean that the tap on OK had also
        // reached the picture beneath.
        EXPECT_EQ(host.Requests("images-hd").size(), 1) << "OK lies over the picture";
    }
    host.Mend();
    ChoosePicture(player, 0);
    player.WaitFor(SETUP_POPUP);
}

TEST_F(Daily, ADownloadThatOutlastsTheScreenLeavesOtherPacksAlone) {
    Open();
    // Keeps the request open without an answer, so the download is still under way when the screen
    // closes.
    host.Break("DailyFree/images-hd", Fault::Silent);
    ChoosePicture(player, 0);
    // As an opened push notification does; the player's own ways out are blocked.
    FindComponent<QLMyCollectionMenu>()->BackButtonPressed();
    player.WaitUntil("the collection to go", [] { return !Player::Has(COLLECTION); });
    OpenPack(player, "wanderlust");

    host.Mend();
    player.WaitUntil("the picture", [] { return Stored(File("images", 14)); });
    player->Wait(1);
    // The late picture belongs to the daily pack. It must neither disturb the files of the pack
    // now open nor bring up a set-up there.
    EXPECT_TRUE(Stored("Wanderlust/images/0.jpg"));
    EXPECT_FALSE(Player::Has(SETUP_POPUP));
}

TEST_F(Daily, AThumbnailThatDoesNotDecodeReplacesNothing) {
    Open();
    AwaitThumbnail(14);
    const auto good = platform::ReadFile(player.File(File("thumb_c", 14)));
    host.Break("DailyFree/thumb_c", Fault::Garbage);
    Open();
    // Taken before the answer can arrive, to compare with what the cell shows afterwards.
    const TexturePtr placeholder = PictureOf(FrontCell(player));
    player->Wait(1);
    // One request from each opening. The second proves that garbage really was fetched, and not
    // that the stored file was simply used again.
    EXPECT_EQ(host.Requests("DailyFree/thumb_c").size(), 2);
    EXPECT_EQ(PictureOf(FrontCell(player)), placeholder);
    EXPECT_FALSE(Shows(FrontCell(player), "Activity Indicator"));
    EXPECT_EQ(platform::ReadFile(player.File(File("thumb_c", 14))), good);
}

TEST_F(Daily, TheRandomAndDownloadButtonsClickOnceATap) {
    ReachHome(player);
    QLConfigurationModel::featureRandomPuzzleForAdEnabled = true;
    Open();
    player->Wait(1);
    // Counts the difference, so earlier clicks do not matter, and waits so that a late second
    // click would be caught.
    const auto clicksOf = [&](const std::function<void()>& tap) {
        const int before = player.Count("sound", "generalButton");
        tap();
        player->Wait(1);
        return player.Count("sound", "generalButton") - before;
    };
    EXPECT_EQ(clicksOf([&] { player.Tap("Button - Random"); }), 1);
    EXPECT_EQ(clicksOf([&] { Download(); }), 1);
}

TEST_F(Daily, ARandomPictureIsStoredUnderTheDaysNumber) {
    ReachHome(player);
    QLConfigurationModel::featureRandomPuzzleForAdEnabled = true;
    Director().UserModel->DisplayName = "Player7";
    Open();
    player.Tap("Button - Random");
    ChoosePicture(player, 0);
    player.WaitFor(SETUP_POPUP);

    const int number = Director().currentImage->GetImageId();
    // If the random picture were the day's own, the checks below could not tell the two numbers
    // apart.
    ASSERT_NE(number, 14);
    EXPECT_EQ(host.Requests(fmt::format("images-hd/{}.jpg", number)).size(), 1);
    // Fetched under its own number but stored as 14, so it takes the place of the day's picture.
    EXPECT_EQ(Director().puzzleImagePath, File("images", 14));
    EXPECT_TRUE(Stored(File("images", 14)));
    player->Wait(1);
    player->Back();
    player.Tap("Button - Zoom");
    EXPECT_EQ(player.WaitFor("Zoom Image").Size(), (Vec2{1800, 1536}));

    player->Back();
    Begin(Director().currentPuzzleID);
    Open();
    player.TapText("IN PROGRESS");
    ChoosePicture(player, 0);
    player.WaitFor("Panel - DifficultyContinue");
    EXPECT_EQ(Director().puzzleImagePath, File("images", 14));
    // Continuing the game fetches the picture once more, again by its own number, which brings the
    // total to 2.
    EXPECT_EQ(host.Requests(fmt::format("images-hd/{}.jpg", number)).size(), 2);
}

}  // namespace
}  // namespace collection_test
