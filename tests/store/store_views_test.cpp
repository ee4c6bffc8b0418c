/*
 * Checks what each view of the store lists and where its rows stand, mostly by comparing
 * StoreRows, which gives each row as its title and the ids of its packs. Most tests fill a
 * catalogue through the fixture, enter, and then change tab, search or scroll as a player would.
 * The two tests on news and on the lit tab make a player of their own. The helpers at the top read
 * the lit tab, scroll through the rows, plant a saved game and measure the room at the end.
 */
#include "core/game_director.h"
#include "core/model/pack.h"
#include "core/model/puzzle_states.h"
#include "core/utility.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "store/shop_row.h"
#include "storefront.h"
#include "support/collection_steps.h"
#include "support/menu_steps.h"

namespace quillory {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using StoreViews = Storefront;

// Joins the names of all lit tabs without a separator, so comparing the result with one name also
// proves that no other tab is lit. Two lit tabs would give "Tab - AllTab - Archive", and none an
// empty string.
std::string LitTabs() {
    std::string lit;
    for (const Object* tab : FindObject("Panel - MainShop/Top Bar/Tabs")->Children()) {
        if (tab->FindChild("Look/Highlight")->Require<Image>().Enabled()) lit += tab->Name();
    }
    return lit;
}

/// Throws unless the last tile of every row can be brought wholly into sight.
void VisitEveryRow(Player& player) {
    for (const ShopRow* row : Store().mainScrollGrid->GetAllInChildren<ShopRow>()) {
        ScrollTo(player, row->Owner());
        // A pack may stand in several rows, for example in POPULAR and in its category, so the
        // row's title says which of its tiles is meant. A row without packs is only scrolled to.
        if (!row->Packs().empty()) TileOf(player, row->Packs().back()->SubCatId, row->title->GetText());
    }
}

// A picture's id is its pack's id, an underscore and the picture's number, as in "owls_0". One
// saved puzzle type is enough for the picture to count as in progress.
void LeaveAGameOf(const std::string& pictureId) {
    SaveGames(pictureId, {{QLPuzzleType::x42}});
}

/// From the bottom of the last row's tiles to the bottom of the window.
float RoomBelowTheLastRow() {
    const std::vector<ShopRow*> rows = Store().mainScrollGrid->GetAllInChildren<ShopRow>();
    // The lowest local y marks the last row, because y grows upwards there; the order in which the
    // rows are found does not matter. There must be at least one row, since the result is
    // dereferenced at once.
    const ShopRow& last = **std::ranges::min_element(
        rows, {}, [](const ShopRow* row) { return row->Owner().LocalPosition().y; });
    float bottom = 0;
    // On the screen y grows downwards, so the largest max.y is the lowest edge. With the window's
    // bottom at 1500 and the lowest tile ending at 1420, the room is 80. A row without tiles would
    // leave bottom at 0 and make the room look large.
    for (const ShopSubcategory* tile : last.content->GetAllInChildren<ShopSubcategory>())
        bottom = std::max(bottom, drive::RectOf(tile->Owner()).max.y);
    return drive::RectOf(Store().Window()).max.y - bottom;
}

TEST_F(StoreViews, TheLastRowEndsWellClearOfTheWindowsEdge) {
    AddCategory("Birds", {MakePack("owls"), MakePack("wrens")});
    AddCategory("Boats", {MakePack("yawls")});
    Player& player = Enter();
    // A row leaves 32 below its tiles, which alone looks cramped at the end.
    constexpr float ROOM = 64;

    ScrollToEnd(player);
    EXPECT_GE(RoomBelowTheLastRow(), ROOM);
    // The row of results pushes the others down, so the room at the end is measured again with the
    // longer list.
    SearchFor(player, "owls");
    ScrollToEnd(player);
    EXPECT_GE(RoomBelowTheLastRow(), ROOM);
}

TEST_F(StoreViews, TheAllViewListsWhatIsPublishedInOrder) {
    // The fixture's date is 15 July 2024, so of the two daily packs only july is listed. The
    // sortOrder puts builtin, with 1, before july, with 2, and the draft is left out.
    AddCategory("Free",
                {MakePack("june", {{"isDailyFree", true}, {"year", 2024}, {"month", 6}}),
                 MakePack("july", {{"isDailyFree", true}, {"year", 2024}, {"month", 7}, {"sortOrder", 2}}),
                 MakePack("builtin", {{"isLocal", true}, {"sortOrder", 1}}),
                 MakePack("withdrawn", {{"publishStatus", "Draft"}})},
                false);
    // The two orders are opposed on purpose: sortOrder puts wrens first in Birds, while
    // sortOrderPopular puts owls first in POPULAR. The new draft dodos must stay out of LATEST,
    // and the local pack hens appears there but not in Birds.
    AddCategory("Birds", {MakePack("owls", {{"sortOrder", 2}, {"isPopular", true}, {"sortOrderPopular", 1}}),
                          MakePack("wrens", {{"sortOrder", 1}, {"isPopular", true}, {"sortOrderPopular", 2}}),
                          MakePack("dodos", {{"publishStatus", "Draft"}, {"isNew", true}}),
                          MakePack("hens", {{"isLocal", true}, {"isNew", true}})});
    // A category that holds nothing but drafts gets no row at all.
    AddCategory("Drafts", {MakePack("sketches", {{"publishStatus", "Draft"}})});
    AddCategory("Boats", {MakePack("yawls")});
    Player& player = Enter();

    EXPECT_THAT(StoreRows(),
                ElementsAre("Promotions", "FREE PUZZLE PACKS: builtin july", "POPULAR: owls wrens",
                            "LATEST: hens", "Rate Us", "Birds: wrens owls", "Boats: yawls"));
    EXPECT_EQ(LitTabs(), "Tab - All");
    // With no game begun and nothing archived, these two tabs are not there.
    EXPECT_FALSE(Player::Has("Tab - In Progress"));
    EXPECT_FALSE(Player::Has("Tab - Archive"));
    EXPECT_EQ(host.Requests("thumb_s-hd/15.jpg").size(), 1);

    host.Configure("showPopularPacks", "false");
    player.KillAndRelaunch();
    // The store is entered by a bare tap, so that the check below sees whether the news comes up
    // again by itself.
    player.TapText("SHOP");
    player->Wait(1);
    EXPECT_FALSE(Player::Sees("What's New"));
    EXPECT_THAT(StoreRows(), Not(Contains(testing::StartsWith("POPULAR"))));
}

TEST_F(StoreViews, EveryRowAndTileOfEveryViewScrollsWhollyIntoSight) {
    std::vector<JsonNode> free;
    free.reserve(9);
    for (int i = 0; i < 9; ++i) free.push_back(MakePack(fmt::format("free{}", i), {{"isNew", true}}));
    AddCategory("Free", free, false);
    for (const char* name : {"a", "b", "c", "d"}) AddCategory(name, {MakePack(name)});
    Player& player = Enter();
    VisitEveryRow(player);

    for (const char* id : {"a", "b", "c", "d"}) Download(id);
    ChooseTab(player, "My Packs");
    VisitEveryRow(player);
    for (const char* id : {"a", "b", "c"}) UseTileButton(player, TileOf(player, id), "Archive");
    ChooseTab(player, "Archive");
    VisitEveryRow(player);
    // A search without a match adds a row with no packs, the case in which VisitEveryRow looks for
    // no tile.
    SearchFor(player, "nothing");
    VisitEveryRow(player);
}

TEST_F(StoreViews, EachTabListsItsOwnPacks) {
    AddCategory("Free", {MakePack("gift")}, false);
    // One id is the beginning of another: the game saved for owls_0 must not make the pack owl
    // count as in progress.
    AddCategory("Birds", {MakePack("owl"), MakePack("owls"), MakePack("wrens"), MakePack("gulls")});
    AddCategory("Boats", {MakePack("yawls")});
    Player& player = Enter();
    for (const char* id : {"owl", "owls", "wrens", "yawls"}) Download(id);
    // Four packs get a saved game, but gulls is never downloaded, wrens is deleted and yawls is
    // archived below, so only owls is left in In Progress.
    for (const char* picture : {"owls_0", "wrens_0", "gulls_0", "yawls_0"}) LeaveAGameOf(picture);
    // The states are written out by hand because the relaunch kills the game, and with it what is
    // held only in memory.
    Utility::SavePuzzleStatesLocally(*Director().puzzleStates);
    Relaunch();

    ChooseTab(player, "My Packs");
    EXPECT_THAT(StoreRows(), ElementsAre("FREE PUZZLE PACKS: gift", "Birds: owl owls wrens", "Boats: yawls"));
    EXPECT_FALSE(Player::Has("ArchiveNotice"));
    UseTileButton(player, TileOf(player, "wrens"), "Delete");
    UseTileButton(player, TileOf(player, "yawls"), "Archive");

    ChooseTab(player, "In Progress");
    EXPECT_THAT(StoreRows(), ElementsAre("Birds: owls"));
    ChooseTab(player, "Archive");
    EXPECT_THAT(StoreRows(), ElementsAre("Boats: yawls"));
    EXPECT_EQ(LitTabs(), "Tab - Archive");
    ChooseTab(player, "My Packs");
    EXPECT_THAT(StoreRows(), ElementsAre("FREE PUZZLE PACKS: gift", "Birds: owl owls wrens"));
    EXPECT_TRUE(Player::Has("ArchiveNotice"));
    ChooseTab(player, "All");
    // Archiving yawls empties Boats, so Birds becomes the last row. It lists gulls and the deleted
    // wrens too, for this view does not ask whether a pack is downloaded.
    EXPECT_EQ(StoreRows().back(), "Birds: owl owls wrens gulls");
}

TEST_F(StoreViews, ThePremiumPackIsInProgressForAFortnightOfItsPictures) {
    AddCategory("Birds", {MakePack("owls")});
    Enter();
    QLSubCategoryModel premium;
    premium.SubCatName = "premium";
    premium.IsPremiumPack = true;
    for (int number = 0; number < 20; ++number) {
        auto& picture = *premium.GetImageModels().emplace_back(std::make_shared<QLImageModel>());
        // Odd pictures come from owls, even ones from a pack that the catalogue does not hold.
        picture.PremiumCatID = number % 2 == 1 ? "owls" : "gone";
        picture.OriginalImageId = number;
    }
    LeaveAGameOf("owls_3");

    // The saved game is of picture 3. The answers fit a window of the fourteen pictures before
    // today's: on day 4 it ends with picture 3, on day 17 it runs from 3 to 16, and on day 18 it
    // starts at 4. Day 99 lies far beyond the twenty pictures and must simply give false.
    for (const auto& [today, counts] :
         {std::pair{3, false}, {4, true}, {17, true}, {18, false}, {99, false}}) {
        Director().PremiumImageIndex = today;
        EXPECT_EQ(CheckIfHaveInProgressImage(premium), counts) << "on day " << today;
    }
}

TEST_F(StoreViews, SearchResultsPushTheRowsDownOnce) {
    AddCategory("Birds", {MakePack("owls"), MakePack("wrens")});
    Player& player = Enter();
    // Held through both searches to measure the shift: -600 after the second one shows that the
    // rows moved once, where a second push would add to it.
    const Object& banners = player.WaitFor("Promotions");

    SearchFor(player, "owl");
    EXPECT_EQ(StoreRows().front(), "SEARCH RESULTS: owls");
    // The words are typed after the "owl" still in the field, which makes "owland twenty more
    // letters". The message shows the first 20 characters of that and then the dots.
    SearchFor(player, "and twenty more letters");
    EXPECT_EQ(StoreRows().front(), "SEARCH RESULTS:");
    EXPECT_TRUE(Player::Sees("No results found for \" owland twenty more l... \". Please try"));
    EXPECT_EQ(banners.LocalPosition().y, -600);

    player.Tap("Button - Clear");
    EXPECT_EQ(banners.LocalPosition().y, 0);
    // Clearing leaves the field in use, so typing goes on without another tap on it.
    player->Type("wren");
    player->Enter();
    player->Wait(1);
    EXPECT_EQ(StoreRows().front(), "SEARCH RESULTS: wrens");
    ChooseTab(player, "My Packs");
    EXPECT_THAT(StoreRows(), ElementsAre());
    EXPECT_FALSE(Player::Has("Button - Clear"));
}

TEST_F(StoreViews, TheSearchBarWidensAndHoldsTheOtherButtonsWhileItIsInUse) {
    // The id has no accent and the displayed name has one, so a match for "café" comes from the
    // displayed name, whatever the case of its first letter.
    AddCategory("Places", {MakePack("cafe", {{"subCatDisplayName", "Café"}})});
    Player& player = Enter();
    const auto barWidth = [&] {
        player->Wait(1);
        return Store().searchBar->Size().x;
    };

    player.Tap("Search Field");
    player->Type("café");
    EXPECT_EQ(barWidth(), 440);
    // This tap must do nothing while the field is in use; the same tab works at the end, once the
    // bar is narrow again.
    player.Tap("Tab - My Packs");
    EXPECT_EQ(LitTabs(), "Tab - All");

    SearchFor(player, "");
    EXPECT_EQ(StoreRows().front(), "SEARCH RESULTS: cafe");
    player.Tap("Button - Clear");
    EXPECT_EQ(barWidth(), 440);
    // Confirming the emptied field ends its use, which Clear alone did not, as the width before
    // and after shows.
    player->Enter();
    EXPECT_EQ(barWidth(), 240);
    ChooseTab(player, "My Packs");
    EXPECT_EQ(LitTabs(), "Tab - My Packs");
}

TEST_F(StoreViews, TheWayBackFromAPackKeepsTheScrollPosition) {
    for (const char* name : {"a", "b", "c", "d"}) AddCategory(name, {MakePack(name)});
    Player& player = Enter();
    const Vec2 place = CentreOf(TileOf(player, "c").Owner());

    player->Tap(place);
    // Without this wait Back could reach the store itself, before the pack has taken its place.
    player.WaitUntil("the store has gone", [] { return !Player::Has("Panel - MainShop"); });
    player->Back();
    AwaitStore(player);

    EXPECT_NEAR(CentreOf(TileOf(player, "c").Owner()).y, place.y, 1);
}

TEST(StoreNews, AreShownOnTheFirstVisit) {
    Player player;
    player.TapText("SHOP");
    player->Wait(1);
    EXPECT_TRUE(Player::Sees("What's New in 5.0.4"));
}

// Back from the collection leads to the store in My Packs, and Back after the push leads to it in
// All. Each time the lit tab and the rows are both checked, since either could be left over from
// the earlier view.
TEST(StoreTabs, TheLitTabIsTheViewShownHoweverTheStoreWasReached) {
    LocalHost host;
    Player player({TABLET, host.Settings()});
    OpenStore(player);
    player->Back();
    OpenCollection(player);
    player->Back();
    AwaitStore(player);
    EXPECT_EQ(LitTabs(), "Tab - My Packs");
    EXPECT_THAT(StoreRows(), Not(Contains("Promotions")));

    player->Push("skies");
    player->Wait(1);
    player->Back();
    AwaitStore(player);
    EXPECT_EQ(LitTabs(), "Tab - All");
    EXPECT_THAT(StoreRows(), Contains("Promotions"));
}

TEST_F(StoreViews, TheAllViewCanBeNarrowedWhereItStands) {
    AddCategory("Birds", {MakePack("owls"), MakePack("wrens")});
    AddCategory("Boats", {MakePack("yawls")});
    Player& player = Enter();
    Download("wrens");

    // The task is started on the store directly, without choosing a tab. Of the three packs only
    // the downloaded one may remain.
    Store().StartTask(Store().NarrowViewInPlace(true));
    AwaitStore(player);

    EXPECT_THAT(StoreRows(), ElementsAre("Birds: wrens"));
    // wrens stood second, behind owls, and must move up to the row's first place instead of
    // leaving a gap.
    EXPECT_EQ(TileOf(player, "wrens").Owner().AnchoredPosition(), ShopRow::START);
}

}  // namespace
}  // namespace quillory
