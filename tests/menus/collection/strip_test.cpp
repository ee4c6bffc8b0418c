/*
 * Tests the strip of pictures in a pack's collection: how its cells scale and settle, which taps
 * count, where it opens and what its cards say of saved games. The tests drive a Player through
 * the screens, then read the front cell, the Director's chosen puzzle or a captured bitmap. Where
 * saved games matter they are written before the collection is opened, because the opening place
 * depends on them.
 */
#include <filesystem>

#include "collection_fixture.h"
#include "menus/collection/film_strip.h"
#include "menus/collection/image_cell.h"
#include "support/large_pictures.h"

namespace collection_test {
namespace {

/// As high as a picture of an HD pack.
constexpr int ORDINARY_SIDE = 1536;

/// The pack's collection thumbnails, all one picture, once the strip has shown and scrolled through them.
struct StripSight {
    /// Of the largest of the cells' surfaces.
    std::uint64_t picturePixels = 0;
    platform::Bitmap shot;
    platform::Area front;
    /// The sizes that the cells' textures report.
    std::vector<Vec2> sizes;
};

// Replaces the thumbnail files before the collection is opened, so that the cells load the given
// JPEG. The strip then goes to its last picture, place 5, and back to 0, to take in the cells near
// both ends.
StripSight StripOf(const std::string& thumbnail) {
    Player player;
    ReachHome(player);
    for (const auto& file : std::filesystem::directory_iterator(player.File("Wanderlust/thumb_c")))
        platform::ReplaceFile(file.path().string(), thumbnail);
    OpenCollection(player);
    StripSight sight;
    // Runs once at each end. The sizes and the largest surface gather over both runs, while the
    // shot is overwritten, so the one kept belongs to place 0, where the front area is measured.
    const auto seen = [&] {
        // Drawn, a picture is made ready again if its place needs it larger, and shown at the next frame.
        player->Capture();
        player->Wait(1);
        sight.shot = player->Capture();
        for (const Object* cell : FindObject(COLLECTION)->Subtree()) {
            if (!cell->Get<QLImageCellScript>() || !PictureOf(*cell)) continue;
            sight.sizes.push_back(PictureOf(*cell)->Size());
            // The reported size and the surface can differ: a large picture may be held smaller
            // and still report its own size.
            const Vec2 surface = PictureOf(*cell)->SurfaceSize();
            sight.picturePixels =
                std::max(sight.picturePixels, static_cast<std::uint64_t>(surface.x * surface.y));
        }
    };
    BrowseTo(player, 5);
    seen();
    BrowseTo(player, 0);
    seen();
    sight.front = AreaOnScreen(*FrontCell(player).FindChild("Frame/Image"));
    return sight;
}

TEST(Strip, LargeThumbnailsHoldAboutWhatOrdinaryOnesDoAndLookTheSame) {
    const platform::Bitmap picture = LargePicture();
    const StripSight large = StripOf(platform::EncodeJpeg(picture, 90));
    // Each() also matches an empty list, so the next check would prove nothing if no cell had a
    // picture.
    ASSERT_FALSE(large.sizes.empty());
    EXPECT_THAT(large.sizes, testing::Each(Vec2(LARGEST_SIDE)))
        << "each still reports the picture's own size";
    // The reference is shrunk beforehand to the longer side of the front image on the screen,
    // which leaves the strip little scaling to do. That side is known after the first run, so the
    // large pictures have to go first.
    const int side = std::max(large.front.width, large.front.height);
    const StripSight atTheirSize = StripOf(platform::EncodeJpeg(Shrunk(picture, side), 90));
    const StripSight ordinary = StripOf(platform::EncodeJpeg(Shrunk(picture, ORDINARY_SIDE), 90));

    // As in the store: no surface is more than four times an ordinary picture's for its place. Shown whole,
    // each held 36 million pixels.
    EXPECT_LT(large.picturePixels, 4 * ordinary.picturePixels);
    const auto difference = MeanDifference(large.shot, atTheirSize.shot, large.front);
    // Two of 255 levels is under one per cent for each colour.
    EXPECT_THAT(difference, testing::Each(testing::Lt(2.0))) << "in 255ths, for red, green and blue";
}

TEST(Strip, CellsShrinkAwayFromTheCentreAndSnapToTheFirstNearestPoint) {
    // The size peaks at 1 and falls by as much as the position moves away: 1.2 gives 0.8, and 0.4
    // gives 0.4. Small results are cut to nothing, so 0.25 and 1.95 give 0 rather than 0.25 and
    // 0.05.
    for (const auto& [x, size] :
         {std::pair{1.0f, 1.0f}, {1.2f, 0.8f}, {0.4f, 0.4f}, {0.25f, 0.0f}, {1.95f, 0.0f}, {-3.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(QLImageCellScript::SizeAt(x), size) << x;
    }
    // 0.25 lies midway between 0 and 0.5, and the first wins. A position past the end takes the
    // last point, and an empty list gives 0.
    EXPECT_EQ(FilmStripScrollHandler::FindNearest(0.25f, {0, 0.5f, 1}), 0);
    EXPECT_EQ(FilmStripScrollHandler::FindNearest(1.4f, {0, 0.5f, 1}), 2);
    EXPECT_EQ(FilmStripScrollHandler::FindNearest(0.5f, {}), 0);
}

TEST(Strip, IsCentredOnEveryScreenAndComesToRest) {
    for (const platform::Screen& screen : {TABLET, WIDE_TABLET, PHONE}) {
        Player player({screen});
        OpenCollection(player);
        EXPECT_TRUE(Player::Sees("WANDERLUST"));
        for (const int place : {0, 5, 2}) {
            BrowseTo(player, place);
            EXPECT_NEAR(CentreOf(FrontCell(player)).x, screen.width / 2.0, 0.5);
            EXPECT_TRUE(Player::Sees(std::to_string(place + 1) + "/6"));
        }
        player->Wait(1);
        // This draw takes up whatever is still pending. After one more frame with nothing moving,
        // Draw has to return false.
        player->app.Draw();
        player->Frame();
        EXPECT_FALSE(player->app.Draw());
    }
}

TEST(Strip, OnlyATapOnTheFrontPictureChoosesIt) {
    Player player;
    OpenCollection(player);
    const Vec2 middle = CentreOf(FrontCell(player));
    // A drag of 40 is too short to leave the first picture, and neither it nor the wheel may pass
    // for a tap.
    player.Drag(middle, middle - Vec2{40, 0});
    player->Wheel(middle, -3);
    EXPECT_EQ(FrontPlace(player), 0);
    player->Tap(middle + Vec2{600, 0});
    player->Wait(1);
    EXPECT_FALSE(Player::Has(SETUP_POPUP));

    ChoosePicture(player, 3);
    player.WaitFor(SETUP_POPUP);
    EXPECT_EQ(Director().currentPuzzleID, "Wanderlust_3");
    EXPECT_EQ(Director().puzzleImagePath, "Wanderlust/images/3.jpg");
    EXPECT_EQ(Director().puzzleImageName, Director().currentImage->GetImageTitle());
    EXPECT_EQ(Director().currentSubcategory->SubCatId, "wanderlust");
}

TEST(Strip, APictureWaitsForItsDateOnlyInAnOrdinaryPack) {
    Player player;
    OpenCollection(player);
    // A reference to the live model, so the flags set in the loop take effect without opening the
    // collection again.
    QLSubCategoryModel& pack = *Director().MetaDataModel->GetSubcategoryWithId("wanderlust");
    pack.GetImageModels()[0]->AvailableDate = DateTime::Now().AddDays(1);
    for (const auto& [local, purchase] : {std::pair{false, false}, {true, false}, {false, true}}) {
        pack.IsLocal = local;
        pack.IsPurchaseItem = purchase;
        ChoosePicture(player, 0);
        player->Wait(1);
        EXPECT_EQ(Player::Has(SETUP_POPUP), local || purchase);
        // A popup left open would be mistaken for the next row's result.
        if (Player::Has(SETUP_POPUP)) player->Back();
        player->Wait(1);
    }
}

TEST(Strip, OpensAfterTheCompletedPicturesAndShowsProgress) {
    Player player;
    ReachHome(player);
    Complete("Wanderlust_0");
    Complete("Wanderlust_1");
    Complete("Wanderlust_1", QLPuzzleType::x143);
    Complete("Wanderlust_3");
    Begin("Wanderlust_2", {QLPuzzleType::x288, true, true}, 144);
    Begin("Wanderlust_2", {QLPuzzleType::x42, false, false}, 21);
    Begin("Wanderlust_1");
    // The pack has six pictures, so this game belongs to none of them. It must not be counted in
    // the "1/2" at the end.
    Begin("Wanderlust_77");
    OpenCollection(player);

    ASSERT_EQ(FrontPlace(player), 2);
    const auto& rows = FrontCell(player).Require<QLImageCellScript>()._progress;
    // The smaller puzzle comes first although it was saved second.
    EXPECT_EQ(rows[0].pieces->GetText(), "x42");
    EXPECT_EQ(rows[1].pieces->GetText(), "x288");
    // 144 is half of 288, yet the bar reads 0.6: its value is not the bare share of the pieces.
    EXPECT_FLOAT_EQ(rows[1].bar->Value(), 0.6f);
    EXPECT_FALSE(rows[2].row->ActiveSelf());

    // Picture 1 is both completed and begun again. Here the completed tag wins, while the In
    // Progress tab shows the progress instead.
    BrowseTo(player, 1);
    EXPECT_EQ(FrontCell(player).Require<QLImageCellScript>()._completedPuzzleSize->GetText(), "143");
    EXPECT_TRUE(Shows(FrontCell(player), "Completed Tag"));
    EXPECT_FALSE(Shows(FrontCell(player), "Progress"));

    player.TapText("IN PROGRESS");
    EXPECT_FALSE(Shows(FrontCell(player), "Completed Tag"));
    EXPECT_TRUE(Shows(FrontCell(player), "Progress"));
    EXPECT_TRUE(Player::Sees("1/2"));
}

TEST(Strip, ReturnsToThePlayedPictureAndNeverBeyondItsEnd) {
    struct Case {
        int played;
        bool won;
        int place;
    };
    Player player;
    ReachHome(player);
    // A win moves on by one, from 3 to 4, but stays at 5 on the last picture. A picture number far
    // too high, 40, is also held at 5.
    for (const Case& each : {Case{3, false, 3}, {3, true, 4}, {5, true, 5}, {40, false, 5}}) {
        ReturnFrom(player, "blossom", each.played, each.won);
        EXPECT_EQ(FrontPlace(player), each.place) << each.played;
        // The return uses up the flag. Left set, it would mark the next visit as a return from a
        // game too.
        EXPECT_FALSE(Director().isGamePlayed);
    }
}

TEST(Strip, ZoomShowsTheFullPictureUntilItIsTapped) {
    Player player;
    OpenCollection(player);
    player.Tap("Button - Zoom");
    EXPECT_EQ(player.WaitFor("Zoom Image").Size(), (Vec2{1800, 1536}));
    player.Tap("Zoom Panel");
    player->Wait(1);
    EXPECT_FALSE(Player::Has("Zoom Panel"));
    // The tap that closes the zoom must not reach the front picture beneath it.
    EXPECT_FALSE(Player::Has(SETUP_POPUP));
    BrowseTo(player, 1);
}

}  // namespace
}  // namespace collection_test
