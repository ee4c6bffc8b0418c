/*
 * Plays the premium pack's strip through the whole app: today's picture, earlier ones whose source
 * packs may not be downloaded yet, and the one still to come. A LocalHost answers the requests and
 * supplies the date, and the tests count its requests or break them. Some tests open the strip and
 * act on the card at the front, others come back from a finished puzzle. A check that something is
 * absent follows a wait, since the screens change over time.
 */
#include "collection_fixture.h"
#include "engine/ui/graphic.h"
#include "menus/collection/image_cell.h"
#include "support/net_steps.h"
#include "support/store_steps.h"

namespace collection_test {
namespace {

constexpr const char* DETAIL_VIEW = "Panel - Shop Subcategory";

// On the 5th the pack has reached picture 20, Sundown's second, and the strip shows pictures 6 to 20.
constexpr int TODAY = 14, COMING_SOON = 15;
/// Picture 15, Woodland's second.
constexpr int FROM_WOODLAND = 9;

// Places count from 0 while the strip's first picture is number 6, so place 14 is picture 20 and
// place 9 is picture 15.
class Premium : public testing::Test {
protected:
    static platform::Settings OnThe5th(LocalHost& host) {
        // Half past eight in the evening leaves 3 hours 30 minutes of the day. Some of that has
        // passed when the timer is read, hence the 3 and 29 expected below.
        host.SetDate(2031, 3, 5, 20, 30);
        return host.Settings();
    }

    void SetUp() override { ReachHome(player); }
    void Open() { OpenPack(player, "premium"); }
    static int CellCount() { return static_cast<int>(FindObjects("Content/Image Cell").size()); }

    // Declared before the player, whose initializer passes it to OnThe5th: members are built in
    // the order of their declaration.
    LocalHost host;
    Player player{{.settings = OnThe5th(host)}};
};

TEST_F(Premium, TodaysPictureIsFetchedOnceAndPlayedUnderThePremiumName) {
    Open();
    // Fifteen pictures, 6 to 20, and the card of the one to come.
    EXPECT_EQ(CellCount(), 16);
    ASSERT_EQ(FrontPlace(player), TODAY);
    EXPECT_TRUE(Shows(FrontCell(player), "Limited Time"));
    EXPECT_FALSE(Player::Has("Button - Zoom"));
    player.WaitFor("Premium UI");
    EXPECT_TRUE(Player::Sees("GOLDEN HOUR"));
    EXPECT_EQ(player.WaitFor("Premium Image Timer/hrs/Value").Require<Text>().GetText(), "3");
    EXPECT_EQ(player.WaitFor("Premium Image Timer/min/Value").Require<Text>().GetText(), "29");

    // The second choice has to use the file that the first one fetched, which the single request
    // counted below proves.
    for (int time = 0; time < 2; ++time) {
        ChoosePicture(player, TODAY);
        player.WaitFor(SETUP_POPUP);
        player->Wait(0.6);
        player->Back();
        player->Wait(0.6);
    }
    // Today's picture is played under the premium pack's ID. An earlier one goes by its source
    // pack's ID, as Woodland_1 does in the next test.
    EXPECT_EQ(Director().currentPuzzleID, "Premium Pack_20");
    EXPECT_EQ(host.Requests("Premium/images-hd/20.jpg").size(), 1);

    ChoosePicture(player, COMING_SOON);
    player->Wait(1);
    EXPECT_FALSE(Player::Has(SETUP_POPUP));
    EXPECT_FALSE(Player::Has("Timer BG"));
    EXPECT_FALSE(Player::Has("Name Plate"));
}

TEST_F(Premium, AnEarlierPictureIsLockedUntilItsPackIsDownloaded) {
    Open();
    BrowseTo(player, FROM_WOODLAND);
    EXPECT_TRUE(Shows(FrontCell(player), "Lock"));
    EXPECT_TRUE(Player::Sees("TAP TO GET IT NOW!"));
    EXPECT_TRUE(Player::Has("Static Text"));
    ChoosePicture(player, FROM_WOODLAND);
    player.WaitUntil("the collection to go", [] { return !Player::Has(COLLECTION); });
    EXPECT_TRUE(Player::Has(DETAIL_VIEW));
    EXPECT_TRUE(Player::Sees("WOODLAND"));
    EXPECT_GT(player.Count("analytics", "Premium View Pack Selected"), 0);

    DownloadPack(player, "woodland");
    // A game saved under the source pack's ID must show on the premium picture, in place of the
    // lock that the download removed.
    Begin("Woodland_1");
    player->Back();
    BrowseTo(player, FROM_WOODLAND);
    EXPECT_FALSE(Shows(FrontCell(player), "Lock"));
    EXPECT_TRUE(Shows(FrontCell(player), "Progress"));
    player.Tap("Button - Zoom");
    EXPECT_EQ(player.WaitFor("Zoom Image").Size(), (Vec2{1800, 1536}));
    player->Back();

    player.TapText("IN PROGRESS");
    // This tab holds a single cell, so the Woodland picture has moved from place 9 to place 0.
    ChoosePicture(player, 0);
    player.WaitFor("Panel - DifficultyContinue");
    EXPECT_EQ(CellCount(), 1);
    EXPECT_EQ(Director().currentPuzzleID, "Woodland_1");
    player->Wait(0.6);
    player->Back();

    player.TapText("TAP TO PLAY NOW!");
    FrontCell(player);
    EXPECT_FALSE(Player::Has("Premium UI"));
    EXPECT_FALSE(Player::Has("Timer BG"));
    EXPECT_TRUE(Player::Sees("WOODLAND"));
}

TEST_F(Premium, APackGotFromTheInProgressTabOpensFromTheDownloadBar) {
    Begin("Blossom_0");
    Begin("Woodland_1");
    OpenStore(player);
    ChooseTab(player, "In Progress");
    TapTile(player, "premium");
    ChoosePicture(player, 0);
    player.WaitUntil("the collection to go", [] { return !Player::Has(COLLECTION); });

    DownloadPack(player, "woodland");
    player.Tap("Button - Play Download");
    player.WaitUntil("the detail view to go", [] { return !Player::Has(DETAIL_VIEW); });
    ChoosePicture(player, 0);
    player.WaitFor("Panel - DifficultyContinue");
    EXPECT_TRUE(Player::Sees("WOODLAND"));
    // In the whole pack, place 0 would be Woodland_0. This ID shows that the strip still holds the
    // pictures in progress.
    EXPECT_EQ(Director().currentPuzzleID, "Woodland_1");
}

TEST_F(Premium, AWinLeadsToTheSourcePack) {
    // Sundown is not downloaded yet, so the win ends at its detail view. After the download the
    // same win opens Sundown's strip at its second picture, place 1.
    ReturnFrom(player, "premium", 20, true);
    player.WaitFor(DETAIL_VIEW);
    EXPECT_TRUE(Player::Sees("GOLDEN HOUR"));
    EXPECT_GT(player.Count("analytics", "Premium Image Complete Pack Selected"), 0);

    DownloadPack(player, "sundown");
    ReturnFrom(player, "premium", 20, true);
    EXPECT_EQ(FrontPlace(player), 1);
    EXPECT_TRUE(Player::Sees("GOLDEN HOUR"));
}

TEST_F(Premium, ALateThumbnailBelongsToThePictureThatAskedForIt) {
    // Place 0 belongs to picture 6 at first, and to picture 15 once the In Progress tab is chosen.
    // The answer for 6 is held back until then, so it arrives when the place has changed hands.
    host.Break("Premium/thumb_c-hd/6.jpg", Fault::Silent);
    Begin("Woodland_1");
    Open();
    player.TapText("IN PROGRESS");
    player.WaitUntil("its own thumbnail", [&] { return !Shows(FrontCell(player), "Activity Indicator"); });
    const TexturePtr shown = PictureOf(FrontCell(player));
    const auto file = platform::ReadFile(player.File("Premium Pack/thumb_c/15.jpg"));

    host.Mend();
    // Without this wait the checks would pass before the late file had a chance to do harm, either
    // to the texture on show or to the stored file of picture 15.
    player.WaitUntil("the late one", [] { return Stored("Premium Pack/thumb_c/6.jpg"); });
    EXPECT_EQ(PictureOf(FrontCell(player)), shown);
    EXPECT_EQ(platform::ReadFile(player.File("Premium Pack/thumb_c/15.jpg")), file);
}

TEST_F(Premium, SurvivesAnIndexOutsideThePackAndMissingSourcePacks) {
    // With no source pack to lead to, a win comes back to the premium strip itself.
    for (const PicturePtr& picture : Pack("premium")->GetImageModels()) picture->PremiumCatID = "gone";
    // Index 3 gives four pictures and the card to come, five cells, with today's at place 5 - 2 =
    // 3. With a single cell, as for -1 and 500, the front place is held at 0.
    for (const auto& [index, cells] : {std::pair{3, 5}, {0, 2}, {-1, 1}, {55, 9}, {500, 1}}) {
        Director().PremiumImageIndex = index;
        ReturnFrom(player, "premium", 3, true);
        EXPECT_EQ(FrontPlace(player), std::max(0, cells - 2)) << index;
        EXPECT_EQ(CellCount(), cells) << index;
        // Here place 0 is today's picture, which may open the popup. In the other rows it must
        // not.
        if (index == 0) continue;
        ChoosePicture(player, 0);
        player->Wait(0.2);
        EXPECT_FALSE(Player::Has(SETUP_POPUP)) << index;
    }
}

/// What a player sees of an object: the rectangles of its parts on the screen, shadows aside.
std::vector<Rect> SeenOf(const Object& object) {
    std::vector<Rect> parts;
    for (const Graphic* graphic : object.GetAllInChildren<Graphic>()) {
        const Object& part = graphic->Owner();
        // A shadow may be the part itself or a direct child of an object called Shadow.
        const bool isShadow = part.Name() == "Shadow" || part.Parent()->Name() == "Shadow";
        if (part.ActiveInHierarchy() && !isShadow) parts.push_back(part.ScreenRect());
    }
    return parts;
}

/// The frames of the strip's cards that show, and the rest of the screen that the premium cards keep off.
std::vector<Rect> Occupied() {
    std::vector<Rect> taken;
    for (const Object* cell : FindObjects("Content/Image Cell")) {
        const float alpha = cell->Require<QLImageCellScript>().canvasGroup->Alpha();
        // A cell far from the centre can stay active at a scale of 0, so being active is not
        // enough to count as taking up room.
        if (cell->ActiveInHierarchy() && cell->Scale().x > 0 && alpha > 0)
            taken.push_back(cell->FindChild("Frame")->ScreenRect());
    }
    for (const char* other : {"/Title Row", "/Tabs", "/Top Bar"}) {
        // The parts are taken one by one, so the empty space between them does not count as
        // occupied.
        for (const Rect& part : SeenOf(*FindObjects(std::string(COLLECTION) + other).front()))
            taken.push_back(part);
    }
    return taken;
}

class PremiumCards : public testing::TestWithParam<platform::Screen> {};

TEST_P(PremiumCards, StandClearOfTheStripOnTheScreenAndOpenThePack) {
    LocalHost host;
    host.SetDate(2031, 3, 5, 20, 30);
    Player player{{.screen = GetParam(), .settings = host.Settings()}};
    ReachHome(player);
    OpenPack(player, "premium");
    // Today's picture has one card to its right; an earlier one has as many a side as ever show.
    for (const int place : {TODAY, FROM_WOODLAND}) {
        BrowseTo(player, place);
        player.WaitFor("Premium UI");
        player->Wait(1);
        // Half a unit of slack absorbs rounding at the edges. A part that equals its intersection
        // with this rectangle lies wholly inside it.
        const Rect screen = Rect{{0, 0}, ScreenSize()}.Grown(0.5f);
        for (const char* card : {"Premium UI", "Timer BG"}) {
            for (const Rect& part : SeenOf(player.WaitFor(card))) {
                EXPECT_EQ(part.Intersection(screen), part) << card << " at " << place;
                for (const Rect& taken : Occupied())
                    EXPECT_FALSE(part.Overlaps(taken)) << card << " at " << place;
            }
        }
    }
    // The loop ends on the Woodland picture, so this tap meets the card of a pack not yet
    // downloaded.
    player.TapText("TAP TO GET IT NOW!");
    player.WaitUntil("the pack to open", [] { return Player::Has(DETAIL_VIEW) && !Player::Has(COLLECTION); });
}

INSTANTIATE_TEST_SUITE_P(Screens, PremiumCards,
                         testing::Values(platform::Screen{1024, 768, 132}, platform::Screen{1280, 800, 160},
                                         WIDE_TABLET, PHONE),
                         [](const auto& screen) {
                             // Gives names such as 1024x768. GoogleTest accepts just letters,
                             // digits and underscores here, and the names must differ.
                             return std::to_string(screen.param.width) + "x" +
                                    std::to_string(screen.param.height);
                         });

}  // namespace
}  // namespace collection_test
