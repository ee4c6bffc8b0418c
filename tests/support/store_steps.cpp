/*
 * Finds and handles packs in the store by dragging its lists as a finger would. TileOf looks for
 * the pack in the rows' lists, then ScrollToTile brings the row into the window vertically and the
 * tile horizontally, both through DragIntoWindow. A row may hold tiles for only some of its packs,
 * so the tile is looked up again as the row moves. Opening the store and changing tabs both end in
 * AwaitStore, which waits out popups and animations.
 */
#include "support/store_steps.h"

#include <algorithm>
#include <stdexcept>

#include "core/model/pack.h"
#include "core/popup_controller.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "store/shop_row.h"
#include "store/shop_subcategory.h"
#include "store/shop_view_controller.h"
#include "support/menu_steps.h"

namespace support {

using namespace quillory;

namespace {

constexpr const char* STORE = "/Canvas - Shop/Panel - MainShop";
/// Long enough for a drag to end without a fling, and for a list to spring back from its end.
constexpr double REST_SECONDS = 0.6;
constexpr int MOST_DRAGS = 200;
/// Fractions of the window.
constexpr float LONGEST_DRAG = 0.45f;
constexpr float OVERSHOOT = 0.03f;

/// Drags from `grip` until `target` lies within the window along the axis, 0 for x or 1 for y.
void DragIntoWindow(Player& player, Vec2 grip, int axis, const std::function<Rect()>& target) {
    const Rect window = drive::RectOf(Store().Window());
    const float length = window.Size()[axis];
    for (int drags = 0; drags < MOST_DRAGS; ++drags) {
        // How far the target sticks out before the window's start and past its end; negative where
        // it lies inside on that side.
        const float before = window.min[axis] - target().min[axis],
                    after = target().max[axis] - window.max[axis];
        if (before < 1 && after < 1) return;
        Vec2 to = grip;
        // In a window 1000 long, a target 200 past the end is dragged back by 200 + 30 = 230
        // pixels; one 900 past is held to 450 a drag and takes more rounds.
        to[axis] += std::min(std::max(before, after) + length * OVERSHOOT, length * LONGEST_DRAG) *
                    (before < 1 ? -1.0f : 1.0f);
        player.Drag(grip, to, REST_SECONDS);
        player->Wait(REST_SECONDS);
    }
    throw std::runtime_error("Something in the store cannot be scrolled wholly into sight");
}

std::vector<Object*> RowsFromTheTop() {
    std::vector<Object*> rows = Store().mainScrollGrid->Children();
    std::erase_if(rows,
                  [](const Object* each) { return !each->FindChild(ShopViewController::CONTENT_PANEL); });
    std::ranges::sort(rows, std::greater{}, [](const Object* row) { return row->LocalPosition().y; });
    return rows;
}

ShopSubcategory* TileIn(const ShopRow& row, const std::string& packId) {
    for (ShopSubcategory* tile : row.content->GetAllInChildren<ShopSubcategory>()) {
        if (tile->Pack()->SubCatId == packId) return tile;
    }
    return nullptr;
}

ShopSubcategory& ScrollToTile(Player& player, const ShopRow& row, const std::string& packId) {
    // The row comes into sight first, because the sideways drags below take hold at its centre.
    ScrollTo(player, row.Owner());
    const auto whereItIs = [&] {
        if (const ShopSubcategory* tile = TileIn(row, packId)) return drive::RectOf(tile->Owner());
        const auto placeOf = [&](const std::string& id) {
            return std::ranges::find(row.Packs(), id, &QLSubCategoryModel::SubCatId);
        };
        const auto shown = row.content->GetAllInChildren<ShopSubcategory>();
        const bool isFurtherOn = placeOf(packId) > placeOf(shown.back()->Pack()->SubCatId);
        // Stands in for a tile that does not exist yet: on a screen 2048 wide, a point at 4096 or
        // -2048. That is outside the window, so the drags keep going that way until the row has
        // the tile.
        return Rect::Around({ScreenSize().x * (isFurtherOn ? 2.0f : -1.0f), 0}, {0, 0});
    };
    DragIntoWindow(player, CentreOf(row.Owner()), 0, whereItIs);
    // Not null, as DragIntoWindow returns only once the target is in the window, which the made-up
    // point never is.
    return *TileIn(row, packId);
}

}  // namespace

ShopViewController& Store() {
    return Ref<Object>(FindObject(STORE))->Require<ShopViewController>();
}

void OpenStore(Player& player) {
    PressShop(player);
    AwaitStore(player);
}

void AwaitStore(Player& player) {
    player.WaitUntil("the store is in place", [] {
        // Checked before Store() is called below, which needs the object to exist.
        if (!Player::Has(STORE) || Player::Has(HOME_SCREEN) ||
            Player::Has(QLPopupController::POPUP_TEMPLATE)) {
            return false;
        }
        const ShopViewController& store = Store();
        return store.isCreated && !store.isAnimating && !IsTweening(store.Owner()) &&
               !IsTweening(*store.shopImagePanel) && !IsTweening(*store.collection);
    });
    player->Wait(REST_SECONDS);
}

void ChooseTab(Player& player, const std::string& caption) {
    player.Tap("Panel - MainShop/Top Bar/Tabs/Tab - " + caption);
    AwaitStore(player);
}

void SearchFor(Player& player, const std::string& text) {
    player.Tap("Search Field");
    player->Type(text);
    player->Enter();
    player->Wait(2 * REST_SECONDS);
}

std::vector<std::string> StoreRows() {
    std::vector<std::string> lines;
    for (const Object* object : RowsFromTheTop()) {
        const auto* row = object->Get<ShopRow>();
        // A row gives a line such as "Title: id1 id2"; anything else gives its object's name
        // alone.
        std::string& line = lines.emplace_back(row ? row->title->GetText() + ":" : object->Name());
        if (!row) continue;
        for (const PackPtr& pack : row->Packs()) line += " " + pack->SubCatId;
    }
    return lines;
}

void ScrollTo(Player& player, const Object& object) {
    DragIntoWindow(player, CentreOf(Store().Window()), 1, [&] { return drive::RectOf(object); });
}

void ScrollToEnd(Player& player) {
    const Vec2 grip = CentreOf(Store().Window());
    const Vec2 up = grip - Vec2{0, drive::RectOf(Store().Window()).Size().y * LONGEST_DRAG};
    // The position falls towards 0 at the last row, and the small margin spares waiting for an
    // exact zero.
    for (int drags = 0; Store().verticalScrollView->NormalizedPosition() > 0.001f; ++drags) {
        if (drags == MOST_DRAGS) throw std::runtime_error("The store's rows never reach their end");
        player.Drag(grip, up, REST_SECONDS);
        player->Wait(REST_SECONDS);
    }
}

ShopSubcategory& TileOf(Player& player, const std::string& packId, const std::string& rowTitle) {
    for (const Object* object : RowsFromTheTop()) {
        const auto* row = object->Get<ShopRow>();
        if (!row || (!rowTitle.empty() && row->title->GetText() != rowTitle)) continue;
        // Asks for the row's packs and not its tiles, so a pack is found before its tile exists.
        // The topmost matching row wins, and an empty title admits them all.
        if (std::ranges::count(row->Packs(), packId, &QLSubCategoryModel::SubCatId) > 0) {
            return ScrollToTile(player, *row, packId);
        }
    }
    throw std::runtime_error("The store has no tile for " + packId);
}

void TapTile(Player& player, const std::string& packId) {
    player.Tap(TileOf(player, packId).Owner());
}

void UseTileButton(Player& player, ShopSubcategory& tile, const std::string& button,
                   const std::string& answer) {
    player.Tap(*Ref<Object>(tile.Owner().FindChild("Look/Button - " + button)));
    // TapText itself waits until the answer can be reached, so no wait is needed after the button.
    player.TapText(answer);
    player.WaitUntil("the question has gone", [] { return !Player::Has(QLPopupController::POPUP_TEMPLATE); });
}

}  // namespace support
