/*
 * Lists packs in a row and lends pooled tiles to the places near the store's window. List stores
 * the packs and resets the row. From then on LendTiles, also run by LateUpdate, compares the span
 * NearTheWindow gives with the last one and lends or returns tiles when it has changed. The
 * vectors tiles and listing.packs run in parallel, so an index means the same pack in both.
 */
#include "store/shop_row.h"

#include <algorithm>
#include <cmath>

#include "core/object_pool.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "store/shop_subcategory.h"

namespace quillory {
namespace {

constexpr float TILE_PITCH = ShopViewController::subcatCellWidth;
/// What each tile adds to the row's length: a little more than its pitch.
constexpr float TILE_ROOM = 440;
/// How far a header moves the tiles along.
constexpr float HEADER_ROOM = 700;
/// Tiles this far outside the window are there already, with their pictures on the way.
constexpr Vec2 LOOK_AHEAD{TILE_PITCH, ShopViewController::ROW_HEIGHT};

}  // namespace

void ShopRow::LeaveRoomForHeader(float width) {
    headerWidth = width;
}

void ShopRow::List(ShopViewController& shop, Listing newListing) {
    // The old tiles go back before the listing and the tiles vector are replaced. On a first
    // listing there are none, so the unset shopController is not touched.
    ReturnTiles();
    shopController = shop;
    listing = std::move(newListing);
    listedAt = Time().now;
    tiles.assign(listing.packs.size(), nullptr);
    title->SetText(listing.title);
    FitContent();
    // The scroll position is reset before LendTiles, which measures where the content lies.
    Owner().Require<ScrollView>().SetNormalizedPosition(0);
    LendTiles();
}

void ShopRow::AppendPacksWithoutTiles(PackList& packs) const {
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        if (!tiles[index]) packs.push_back(listing.packs[index]);
    }
}

// Kept packs move forward in order. With A, B, C and B failing, B's tile is returned, C's tile
// slides to place 1, and the swaps put C at index 1 before the resize to 2.
void ShopRow::KeepOnly(const std::function<bool(const QLSubCategoryModel&)>& test, float seconds) {
    std::size_t kept = 0;
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        if (!test(*listing.packs[index])) {
            Return(tiles[index]);
            continue;
        }
        if (tiles[index]) Tween(tiles[index]->Owner()).MoveX(PlaceOf(kept).x, seconds).Ease(Ease::CubicInOut);
        std::swap(tiles[kept], tiles[index]);
        std::swap(listing.packs[kept++], listing.packs[index]);
    }
    tiles.resize(kept);
    listing.packs.resize(kept);
    // The indices have shifted, so the old span says nothing about which places have tiles.
    lent = {};
    FitContent();
}

void ShopRow::ReturnTiles() {
    for (Ref<ShopSubcategory>& tile : tiles) Return(tile);
    lent = {};
}

Vec2 ShopRow::PlaceOf(std::size_t index) const {
    // With a header, the third tile lies at x = 20 + 700 + 2 * 430 = 1580. The header's own width
    // only counts in FitContent.
    return START + Vec2{(headerWidth > 0 ? HEADER_ROOM : 0) + TILE_PITCH * static_cast<float>(index), 0};
}

void ShopRow::FitContent() {
    content->SetWidth(headerWidth + TILE_ROOM * static_cast<float>(tiles.size()) + START.x);
}

// Measured against the window and not the screen, so that the store slides in with its tiles.
ShopRow::Span ShopRow::NearTheWindow() const {
    const Object& window = shopController->Window();
    const Affine toContent = content->LocalToWorld().Inverse() * window.LocalToWorld();
    const Rect seen = toContent.Bounds(window.LocalRect());
    const Rect near{seen.min - LOOK_AHEAD, seen.max + LOOK_AHEAD};
    if (!near.Overlaps(content->LocalRect())) return {};
    const auto indexAt = [&](float x) {
        return static_cast<std::size_t>(
            std::clamp(std::floor((x - PlaceOf(0).x) / TILE_PITCH), 0.0f, static_cast<float>(tiles.size())));
    };
    // Without a header, a window showing x from 0 to 1000 reaches from -430 to 1430 with the
    // look-ahead. The start is clamped to 0, and the end is floor((1860 - 20) / 430) = 4, so
    // places 0 to 3 get tiles.
    return {indexAt(near.min.x), indexAt(near.max.x + TILE_PITCH)};
}

void ShopRow::LendTiles() {
    if (tiles.empty()) return;
    const Span wanted = NearTheWindow();
    if (std::exchange(lent, wanted) == wanted) return;
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        Ref<ShopSubcategory>& tile = tiles[index];
        if (!tile && wanted.Holds(index)) Lend(index);
        // A tile that has been acted on stays although it is out of range, and is looked at again
        // when the span next changes.
        if (tile && !wanted.Holds(index) && !tile->HasBeenActedOn()) Return(tile);
    }
}

void ShopRow::Lend(std::size_t index) {
    auto& tile =
        shopController->GetObjectFromPoolAndSetPosition(*content, PlaceOf(index)).Require<ShopSubcategory>();
    tiles[index] = tile;
    tile.shopController = shopController;
    // Set before UpdateFields, which works out the tile's delays from it.
    tile.listedAt = listedAt;
    tile.UpdateFields(listing.packs[index], listing.element);
    tile.Archive->SetActive(listing.showsArchiveButtons);
}

void ShopRow::Return(Ref<ShopSubcategory>& tile) {
    if (!tile) return;
    tile->SetDefaultState();
    // The exchange empties the caller's slot as the tile goes back, so the row keeps no reference
    // to a tile that another row may borrow.
    shopController->subcategoryObjectPool->PoolObject(std::exchange(tile, nullptr)->Owner());
}

}  // namespace quillory
