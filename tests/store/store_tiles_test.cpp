/*
 * Works the store's tiles as a player would and compares three things: what the tile shows, which
 * requests reached the local host, and which files lie in the document directory. A test fills the
 * catalogue before Enter, since that call serves it and launches the game. A fault set with Break
 * lasts until Mend, so a test can look at the tile during the trouble and again after it. Relaunch
 * keeps the host, which lets a test tell a picture taken from the cache from one fetched again.
 */
#include "core/model/archived_packs.h"
#include "core/model/pack.h"
#include "core/utility.h"
#include "engine/ui/image.h"
#include "storefront.h"
#include "support/costly_jpeg.h"

namespace quillory {
namespace {

using namespace support;
using StoreTiles = Storefront;

TEST_F(StoreTiles, OnlyTheQuestionAnsweredYesIsActedOn) {
    AddCategory("Birds", {MakePack("owls")});
    Player& player = Enter();
    // The last argument is the answer given to the question. No request for a .zip shows that NO
    // started nothing, while the Download that follows leaves the answer out and goes through.
    UseTileButton(player, TileOf(player, "owls"), "Download", "NO");
    EXPECT_TRUE(host.Requests(".zip").empty());
    Download("owls");
    ChooseTab(player, "My Packs");
    ShopSubcategory& tile = TileOf(player, "owls");

    UseTileButton(player, tile, "Archive", "NO");
    // The pack is deleted but its tile stays in the view, and the steps below go on to use that
    // same tile for Download and Archive.
    UseTileButton(player, tile, "Delete");
    EXPECT_FALSE(Utility::IsDownloaded(*tile.Pack()));
    EXPECT_FALSE(ArchivedSubcategoriesController::ContainsSubcategory("owls"));

    // Drops the record of the real download above, so that the last check counts only what happens
    // from here on.
    host.ForgetRequests();
    UseTileButton(player, tile, "Download", "NO");
    UseTileButton(player, tile, "Archive");
    EXPECT_TRUE(ArchivedSubcategoriesController::ContainsSubcategory("owls"));
    EXPECT_TRUE(host.Requests(".zip").empty());
}

TEST_F(StoreTiles, ATileKeepsItsStateWhileItIsScrolledFarAway) {
    std::vector<JsonNode> packs;
    packs.reserve(11);
    // The sortOrder puts p0 at the start of the row and p10 at its end, as far apart as eleven
    // tiles allow.
    for (int i = 0; i < 11; ++i) packs.push_back(MakePack(fmt::format("p{}", i), {{"sortOrder", i}}));
    AddCategory("Birds", packs);
    Player& player = Enter();
    // A stalled answer keeps the download of p0 pending, and its overlay up, until Mend.
    host.Break(".zip", Fault::Stalled);
    UseTileButton(player, TileOf(player, "p0"), "Download");

    EXPECT_FALSE(TileOf(player, "p10").overLay->ActiveSelf());
    // Fewer than eight tiles exist for eleven packs, so a tile far from sight has no object of its
    // own. That is why p0 is looked up again below, and why p10 must not show the overlay that
    // belongs to p0.
    EXPECT_LT(Store().Owner().GetAllInChildren<ShopSubcategory>().size(), 8);
    ShopSubcategory& tile = TileOf(player, "p0");
    EXPECT_TRUE(tile.overLay->ActiveSelf());
    player.Tap(tile.Owner());
    EXPECT_FALSE(Player::Has("Panel - Shop Subcategory"));

    host.Mend();
    player.WaitUntil("the pack is there", [&] { return tile.deleteTag->ActiveSelf(); });
    EXPECT_FALSE(tile.overLay->ActiveSelf());
    EXPECT_FALSE(tile.downloadTag->ActiveSelf());
}

TEST_F(StoreTiles, AnArchivedTileStaysLockedUntilItsViewIsBuiltAgain) {
    // One pack in each of five categories gives five rows, enough for the way to the last to take
    // the first out of sight.
    for (const char* name : {"a", "b", "c", "d", "e"}) AddCategory(name, {MakePack(name)});
    Player& player = Enter();
    for (const char* id : {"a", "b", "c", "d", "e"}) Download(id);
    ChooseTab(player, "My Packs");
    UseTileButton(player, TileOf(player, "a"), "Archive");

    // Called only for its scrolling; the tile it returns is not needed.
    TileOf(player, "e");
    TapTile(player, "a");
    player->Wait(1);
    EXPECT_TRUE(Player::Sees("Moved to\n\"ARCHIVE\""));

    // Another tab builds another view, and the notice goes with the old one. In this view the same
    // button moves the pack back to My Packs.
    ChooseTab(player, "Archive");
    EXPECT_FALSE(Player::Sees("Moved to"));
    UseTileButton(player, TileOf(player, "a"), "Archive");
    EXPECT_TRUE(Player::Sees("Moved to\n\"MY PACKS\""));
}

TEST_F(StoreTiles, AnAnswerThatIsNoPictureIsNotCachedAndIsFetchedAgain) {
    AddCategory("Free", {MakePack("owls")}, false);
    AddBanner("owls");
    host.Break(".jpg", Fault::Garbage);
    Player& player = Enter();
    player->Wait(1);
    EXPECT_FALSE(TileOf(player, "owls").image->GetTexture());
    // A bad answer kept on disk would pass for the picture on the next visit, so the absence of
    // both files matters as much as the missing texture.
    EXPECT_FALSE(Utility::IsFileExistInDocumentDirectory("Shop/owls.jpg"));
    EXPECT_FALSE(Utility::IsFileExistInDocumentDirectory("Promotion/owls.jpg"));

    host.Mend();
    player->Back();
    OpenStore(player);
    player.WaitUntil("both pictures are cached", [] {
        return Utility::IsPicturePresent("Shop/owls.jpg") && Utility::IsPicturePresent("Promotion/owls.jpg");
    });
    EXPECT_TRUE(TileOf(player, "owls").image->GetTexture());
}

TEST_F(StoreTiles, PicturesInMoreScansThanEncodersWriteAreNotShownNorCached) {
    // With a thumbURL of its own, larks can be given a different answer from owls, which keeps the
    // default cover.
    AddCategory("Free", {MakePack("owls"), MakePack("larks", {{"thumbURL", "costly"}})});
    AddBanner("owls");
    platform::Bitmap picture(200, 150);
    // Both sides are below 256, so the casts give an even gradient without wrapping.
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = {std::uint8_t(x), std::uint8_t(y), 90, 255};
    }
    // One scan above the limit is the smallest excess there is; the banner gets the most scans
    // that JpegInScans will write.
    host.Reply("costly", JpegInScans(picture, platform::MAX_JPEG_SCANS + 1));
    host.Reply("Banners/", JpegInScans(picture, MOST_SCANS));
    Player& player = Enter();
    player.WaitUntil("the tiles' pictures", [&] {
        return !host.Requests("costly").empty() && Utility::IsPicturePresent("Shop/owls.jpg");
    });
    // An absence cannot be waited for, so a further second gives a refused picture time to turn up
    // wrongly.
    player->Wait(1);

    EXPECT_TRUE(TileOf(player, "owls").image->GetTexture());
    EXPECT_FALSE(TileOf(player, "larks").image->GetTexture());
    EXPECT_FALSE(Utility::IsFileExistInDocumentDirectory("Shop/larks.jpg"));
    EXPECT_FALSE(Utility::IsFileExistInDocumentDirectory("Promotion/owls.jpg"));
}

TEST_F(StoreTiles, APictureCachedInAnotherFormLooksFromItsFirstShowingAsTheCacheKeepsIt) {
    AddCategory("Free", {MakePack("owls")}, false);
    constexpr platform::Pixel CLEAR_RED{200, 50, 50, 0};
    // The host sends a PNG under a .jpg name, with zero alpha in every pixel. The cache keeps a
    // JPEG, so the two forms would look different if the first showing used the PNG as it came.
    host.Reply("cover-hd.jpg", platform::EncodePng(platform::Bitmap(400, 400, CLEAR_RED)));
    const auto shownColour = [&] {
        ShopSubcategory& tile = TileOf(*game, "owls");
        game->WaitUntil("the picture", [&] { return tile.image->GetTexture() != nullptr; });
        const Vec2 middle = CentreOf(tile.image->Owner());
        return (*game)->Capture().At(static_cast<int>(middle.x), static_cast<int>(middle.y));
    };
    Enter();
    const platform::Pixel first = shownColour();
    Relaunch();
    // Stops the test here if the file is missing, for the second colour would then come from a new
    // download and prove nothing about the cache.
    ASSERT_TRUE(Utility::IsPicturePresent("Shop/owls.jpg"));
    EXPECT_EQ(shownColour(), first);
    // A JPEG keeps no alpha: the colour is shown opaque, not the well beneath it.
    EXPECT_NEAR(first.r, CLEAR_RED.r, 2);
    EXPECT_NEAR(first.g, CLEAR_RED.g, 2);
    EXPECT_NEAR(first.b, CLEAR_RED.b, 2);
}

TEST_F(StoreTiles, PicturesAreFetchedOnceUntilTheirVersionChanges) {
    AddCategory("Birds", {MakePack("owls")});
    AddBanner("owls");
    // The counts run from the start of the test and are never reset, so an unchanged pair after a
    // relaunch means that nothing was fetched. The wait gives a needless request time to arrive.
    const auto fetches = [&] {
        (*game)->Wait(1);
        return std::pair{host.Requests("Woodland/cover-hd.jpg").size(),
                         host.Requests("Banners/Autumn.jpg").size()};
    };
    Enter();
    EXPECT_THAT(fetches(), testing::Pair(1, 1));
    Relaunch();
    EXPECT_THAT(fetches(), testing::Pair(1, 1));

    // Each version governs its own kind of picture: this one takes the pair from (1, 1) to (2, 1),
    // and the featured one then to (2, 2). The last relaunch shows that the new versions are
    // remembered.
    host.Configure("storeVersion", "77");
    Relaunch();
    EXPECT_THAT(fetches(), testing::Pair(2, 1));
    host.Configure("featuredPacksVersion", "77");
    Relaunch();
    EXPECT_THAT(fetches(), testing::Pair(2, 2));
    Relaunch();
    EXPECT_THAT(fetches(), testing::Pair(2, 2));
}

}  // namespace
}  // namespace quillory
