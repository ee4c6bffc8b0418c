/// A host with a small made-up catalogue, whose packs all borrow the files of one real pack, and a player in
/// its store.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "core/model/json.h"
#include "core/prelude.h"
#include "store/shop_subcategory.h"
#include "store/shop_view_controller.h"
#include "support/local_host.h"
#include "support/store_steps.h"

namespace quillory {

// Fixture for the store's tests, to be used in this order: set up the host, add categories and
// banners, then call Enter. Until then game is empty and must not be dereferenced.
class Storefront : public testing::Test {
protected:
    using Entries = std::initializer_list<JsonNode::Entry>;

    Storefront() {
        // Daily free packs are chosen by year and month, so the date is fixed to keep the listed
        // rows the same on any day.
        host.SetDate(2024, 7, 15);
        host.Configure("showRecommendations", "false");
    }

    // Changes are set in order over the defaults, so {"publishStatus", "Draft"} takes the place of
    // "Live"; of two changes to one key the later stands.
    static JsonNode With(JsonNode node, Entries changes) {
        for (const JsonNode::Entry& change : changes) node.Set(change.key, change.node);
        return node;
    }

    static JsonNode ListOf(const std::vector<JsonNode>& items) {
        JsonNode list = JsonNode::Array();
        for (const JsonNode& item : items) list.Add(item);
        return list;
    }

    // The id serves as every name, so rows can be compared by it. The single picture has number 0,
    // which gives a saved game the id "owls_0".
    static JsonNode MakePack(const std::string& id, Entries changes = {}) {
        return With(JsonNode::Object({{"objectId", id},
                                      {"subCatname", id},
                                      {"subCatDisplayName", id},
                                      {"publishStatus", "Live"},
                                      {"isPurchaseItem", true},
                                      {"directoryURL", "Packs/Woodland"},
                                      {"thumbURL", "cover"},
                                      {"imagesData", ListOf({JsonNode::Object({{"imageId", 0}})})}}),
                    changes);
    }

    // Categories are listed in the order in which they are added.
    void AddCategory(const std::string& name, const std::vector<JsonNode>& packs, bool isDisplayed = true) {
        categories.Add(JsonNode::Object({{"objectId", name},
                                         {"name", name},
                                         {"displayCategory", isDisplayed},
                                         {"subcategories", ListOf(packs)}}));
    }

    // All banners share one image on the host, but the cache files it under the pack's id, as in
    // "Promotion/owls.jpg".
    void AddBanner(const std::string& packId, int sortOrder = 0) {
        promotions.Add(JsonNode::Object({{"promotionPackId", packId},
                                         {"promotionPackName", "About " + packId},
                                         {"image", host.FilesUrl() + "Banners/Autumn.jpg"},
                                         {"sortOrder", sortOrder}}));
    }

    /// Launches the game with the catalogue made so far, and opens the store.
    support::Player& Enter() {
        // The catalogue is turned into text here, so a pack added after this call is not served.
        host.ServeCatalogue(
            JsonNode::Object({{"Categories", categories}, {"Promotions", promotions}}).ToString());
        game.emplace(support::PlayerSetup{support::TABLET, host.Settings()});
        support::OpenStore(*game);
        return *game;
    }

    // Needs an earlier Enter. The host lives on with its settings and its record of requests.
    void Relaunch() {
        game->KillAndRelaunch();
        support::OpenStore(*game);
    }

    void Download(const std::string& packId) {
        ShopSubcategory& tile = support::TileOf(*game, packId);
        support::UseTileButton(*game, tile, "Download");
        // The delete tag is the sign that the pack has arrived; the tile is held by reference
        // throughout the wait.
        game->WaitUntil("the pack is there", [&] { return tile.deleteTag->ActiveSelf(); });
    }

    // Declared before game and so destroyed after it: the host outlasts the player that uses it.
    support::LocalHost host;
    JsonNode categories = JsonNode::Array(), promotions = JsonNode::Array();
    std::optional<support::Player> game;
};

}  // namespace quillory
