/*
 * Takes packs through the store against a local host: finding, downloading, playing, archiving and
 * deleting them, recommending them, and showing them offline. Relaunches within a test make the
 * later checks depend on what was stored, and the host's faults or absence bring about states that
 * a fast, working connection would hide.
 */
#include <gmock/gmock.h>

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/pack.h"
#include "core/utility.h"
#include "engine/ui/image.h"
#include "store/shop_subcategory.h"
#include "store/shop_view_controller.h"
#include "support/collection_steps.h"
#include "support/local_host.h"
#include "support/pack_detail_steps.h"
#include "support/puzzle_steps.h"
#include "support/store_steps.h"

namespace quillory {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(StoreFlow, APackIsFoundGotPlayedArchivedRestoredAndDeleted) {
    LocalHost host;
    Player player({TABLET, host.Settings()});
    OpenStore(player);
    const Object& banner = player.WaitFor("Promotions/Horizontal Content Panel/2/Card");
    player.Drag({1400, 450}, {800, 450});
    player->Wait(1);
    EXPECT_NEAR(CentreOf(banner).x, 1024, 1);
    TileOf(player, "tabletop", "Close to Home");

    SearchFor(player, "woodland");
    ASSERT_THAT(StoreRows().front(), StartsWith("SEARCH RESULTS: woodland"));
    OpenPackDetail(player, "woodland");
    FollowRelatedPack(player);
    player.Tap(PACK_DETAIL + "/Bar/Button - Back");
    AwaitShownPack(player, "Woodland Walk");

    // The stall has to be in place before GET is tapped. It holds the download up long enough for
    // the progress to be seen, and Mend then lets it finish.
    host.Break("Woodland/images", Fault::Stalled);
    player.TapText("GET");
    player.WaitFor(PACK_DETAIL + "/Download/Progress");
    host.Mend();
    player.Tap("Button - Play Download");
    ChoosePicture(player, 1);
    player.TapText("NEW");
    AwaitBoard(player);
    // The puzzle's name ends in the place chosen above, 1.
    EXPECT_EQ(Director().currentPuzzleID, "Woodland_1");
    PlaceAtHome(player, {0, 1});

    // The lists checked from here on belong to a fresh launch, so the started game must have been
    // stored.
    player->Quit();
    player.KillAndRelaunch();
    OpenStore(player);
    ChooseTab(player, "In Progress");
    EXPECT_THAT(StoreRows(), Contains("Nature: woodland"));
    ChooseTab(player, "My Packs");
    UseTileButton(player, TileOf(player, "woodland"), "Archive");
    ChooseTab(player, "Archive");
    EXPECT_THAT(StoreRows(), ElementsAre("Nature: woodland"));
    // The same button works both ways: pressed in the archive, it returns the pack to My Packs.
    UseTileButton(player, TileOf(player, "woodland"), "Archive");
    ChooseTab(player, "My Packs");
    UseTileButton(player, TileOf(player, "woodland"), "Delete");
    // Deleting removes the downloaded files but not the listing, so the tile can still be looked
    // up and its row remains.
    EXPECT_FALSE(Utility::IsDownloaded(*TileOf(player, "woodland").Pack()));
    EXPECT_THAT(StoreRows(), Contains("Nature: woodland"));
}

TEST(StoreFlow, APackLookedAtForTwentySecondsIsRecommendedAtTheNextLaunch) {
    LocalHost host;
    Player player({TABLET, host.Settings()});
    OpenStore(player);
    // The two packs lie on either side of the threshold: 20 seconds are enough and 15 are not. The
    // final row names skies alone, so indigo must not have been counted.
    for (const auto& [pack, seconds] : {std::pair{"skies", 20}, {"indigo", 15}}) {
        OpenPackDetail(player, pack);
        player->Wait(seconds);
        LeavePackDetail(player);
    }
    // Looking at a pack changes nothing in the running session; the row appears only after the
    // relaunch.
    EXPECT_THAT(StoreRows(), Not(Contains(HasSubstr("RECOMMENDED"))));

    player.KillAndRelaunch();
    OpenStore(player);
    EXPECT_THAT(StoreRows(), Contains("RECOMMENDED FOR YOU: skies"));
}

TEST(StoreFlow, OfflineTheStoreShowsWhatIsCachedAndSaysWhenAPackCannotBeOpened) {
    LocalHost host;
    Player player({TABLET, host.Settings()});
    OpenStore(player);
    // Stopping the host earlier could leave the picture uncached, and the offline check of its
    // tile would fail by chance.
    player.WaitUntil("a pack far down is cached",
                     [] { return Utility::IsPicturePresent("Shop/Tabletop.jpg"); });

    host.Stop();
    player.KillAndRelaunch();
    OpenStore(player);
    EXPECT_TRUE(TileOf(player, "tabletop", "Close to Home").image->GetTexture());
    TapTile(player, "tabletop");
    player->Wait(1);
    EXPECT_TRUE(Player::Sees(QLConstants::NO_INTERNET_CONNECTION));
    EXPECT_FALSE(Player::Has(PACK_DETAIL));

    player.TapText("OK");
    AwaitStore(player);
    // Unlike the pack before it, this one opens without the host, straight onto its first picture.
    TapTile(player, "blossom");
    EXPECT_EQ(FrontPlace(player), 0);
}

}  // namespace
}  // namespace quillory
