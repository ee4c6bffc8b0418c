/// An impatient player on the ways between the store and its neighbours.
#include "core/game_director.h"
#include "engine/ui/button.h"
#include "storefront.h"
#include "support/menu_steps.h"
#include "support/pack_detail_steps.h"

namespace quillory {
namespace {

using namespace support;
using testing::Contains;

/// An event is journalled once for each analytics service.
constexpr int SERVICES = 2;

// The constructor enters the store, so a test begins with it already open. The points of the tile
// and the back button are measured once, while both are in sight, because later taps go to bare
// places on the screen even after something else covers them.
class StoreNavigation : public Storefront {
protected:
    StoreNavigation() {
        AddCategory("Free", {MakePack("owls")}, false);
        AddCategory("Birds", {MakePack("wrens")});
        AddBanner("wrens");
        Enter();
        tile = CentreOf(TileOf(*game, "owls").Owner());
        back = CentreOf(Store().backButton->Owner());
    }

    static constexpr Vec2 BANNER{1024, 200};
    Vec2 tile{0}, back{0};
};

TEST_F(StoreNavigation, OnlyTheFirstOfSeveralQuickTapsCounts) {
    Player& player = *game;
    // No wait stands between these taps, so the last three fall while the first is still being
    // acted on. A second accepted tap would journal four entries instead of two, and an accepted
    // back would end at the home screen.
    for (const Vec2 place : {tile, tile, BANNER, back}) player->Tap(place);
    player->Wait(1);

    EXPECT_EQ(ShownPack(), "OWLS");
    EXPECT_EQ(player.Count("analytics", "Pack Selected"), SERVICES);
    EXPECT_FALSE(Player::Has(HOME_SCREEN));
}

TEST_F(StoreNavigation, ATapOnTheStoreAsAPackSlidesAwayLeavesNobodyTrapped) {
    Player& player = *game;
    OpenPackDetail(player, "owls");
    player->Back();
    player->Wait(0.35);
    player->Tap(BANNER);
    player->Wait(1);
    EXPECT_FALSE(Player::Has(PACK_DETAIL));

    // Opening and leaving another pack shows that the store still takes taps and that the way back
    // still works.
    OpenPackDetail(player, "wrens");
    LeavePackDetail(player);
}

TEST_F(StoreNavigation, PlayFromAPackOpenedByTheCollectionForgetsThatWayBack) {
    Player& player = *game;
    OpenPackDetail(player, "wrens");
    // The flag is set by hand, in place of a visit by way of the collection. If it outlived PLAY,
    // leaving the second pack below would go wrong.
    Director().IsCameFromStore = true;
    player.TapText("GET");
    player.Tap("Button - Play Download");
    player.WaitUntil("the collection has covered the pack", [] { return !Player::Has(PACK_DETAIL); });
    player->Back();
    AwaitStore(player);

    OpenPackDetail(player, "owls");
    LeavePackDetail(player);
}

TEST_F(StoreNavigation, ReloadingBuildsTheViewShownAfresh) {
    Player& player = *game;
    for (const char* tab : {"", "My Packs"}) {
        if (*tab) ChooseTab(player, tab);
        const auto before = StoreRows();
        // The reference turns false once the row is destroyed, which tells a rebuilt view from one
        // left standing with equal rows.
        const Ref<Object> firstRow = player.WaitFor("Row");
        Store().ReloadStore();
        AwaitStore(player);
        EXPECT_FALSE(firstRow);
        EXPECT_EQ(StoreRows(), before);
        EXPECT_THAT(before, Contains("FREE PUZZLE PACKS: owls"));
    }
}

}  // namespace
}  // namespace quillory
