/// PLAY on a server whose catalogue holds none of the packs that come with the game.
#include "storefront.h"
#include "support/collection_steps.h"
#include "support/menu_steps.h"

namespace quillory {
namespace {

using namespace support;

class PlayWithoutBuiltInPacks : public Storefront {
protected:
    PlayWithoutBuiltInPacks() {
        AddCategory("Birds", {MakePack("owls"), MakePack("wrens")});
        // Served before the game is made, so that its first launch already finds a catalogue of
        // these two packs.
        host.ServeCatalogue(
            JsonNode::Object({{"Categories", categories}, {"Promotions", promotions}}).ToString());
        game.emplace(PlayerSetup{TABLET, host.Settings()});
    }
};

TEST_F(PlayWithoutBuiltInPacks, LeadsToTheStoreAndLaterToThePackOnTheDevice) {
    Player& player = *game;
    PressPlay(player);
    DismissWhatsNew(player);
    AwaitStore(player);
    EXPECT_FALSE(Player::Has("Panel - MyCollection"));
    EXPECT_TRUE(TileOf(player, "owls").Owner().ActiveInHierarchy());

    Download("wrens");
    // The new launch has to find "wrens" from what is stored on the device. PLAY then leads to the
    // collection, with that pack in front, and no longer to the store.
    player.KillAndRelaunch();
    PressPlay(player);
    FrontCell(player);
    EXPECT_TRUE(Player::Sees("WRENS"));
    EXPECT_FALSE(Player::Has("Panel - MainShop"));
}

}  // namespace
}  // namespace quillory
