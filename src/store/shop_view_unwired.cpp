/// What the store can do that nothing in the game asks of it: leaving without a slide, and turning the All
/// view into My Packs or In Progress without rebuilding it.
#include <algorithm>
#include <cmath>
#include <exception>

#include "core/analytics.h"
#include "core/constants.h"
#include "core/model/pack.h"
#include "engine/ui/scroll_view.h"
#include "store/shop_row.h"
#include "store/shop_view_controller.h"

namespace quillory {
namespace {

/// The part of the remaining way that is covered in a second.
constexpr float SCROLL_RATE = 13;
// Each step of SmoothScrollTo covers only part of the remaining way, so the loop needs a distance
// at which to stop.
constexpr float CLOSE_ENOUGH = 0.002f;
constexpr float BANNERS_AWAY_X = -2800;
constexpr float ROW_SLIDE_SECONDS = 0.4f;
constexpr float TILE_SLIDE_SECONDS = 0.5f;
constexpr float horizontalScrollMinWidth = 2048;
constexpr float verticalScrollMinHeight = 1308;

// Category rows are filtered by the tab. The free row keeps all its packs in My Packs, but in In
// Progress only those with a picture in progress. Rows of any other element keep nothing and so
// disappear.
bool Stays(const ShopRow& row, ShopTab tab, const QLSubCategoryModel& pack) {
    if (row.Element() == QLConstants::CATEGORY_ELEMENT) return IsListedIn(tab, pack);
    return row.Element() == QLConstants::FREE_ELEMENT &&
           (tab == ShopTab::MyPacks || CheckIfHaveInProgressImage(pack));
}

}  // namespace

// Jumps to the end of the back slide. Unlike BackButtonPressed it does not check for slides, clear
// the search or call ShopClosing.
void ShopViewController::SetShopOffScreen() {
    Owner().SetLocalPosition(BELOW);
    BackAnimationComplete();
}

// Filters the rows that the All view already has. isAnimating stays set throughout, so taps on the
// tabs are ignored until the last tiles have settled.
Task ShopViewController::NarrowViewInPlace(bool isOwned) {
    const ShopTab tab = isOwned ? ShopTab::MyPacks : ShopTab::InProgress;
    isAnimating = true;
    SetViewFlags(tab);
    Highlight(tab);
    co_await SmoothScrollTo(1);
    paginationContainer->SetActive(false);
    // Takes the first entry to be the banners, so categories must not be empty.
    Tween(*categories.front()).MoveX(BANNERS_AWAY_X, ROW_SLIDE_SECONDS);
    // Lasts as long as the slide above, so the first row is out of sight before rows are removed.
    co_await Seconds(ROW_SLIDE_SECONDS);
    RemoveSubcategories(tab);
    CloseUpRows();
    co_await Seconds(TILE_SLIDE_SECONDS);
    isAnimating = false;
}

Task ShopViewController::SmoothScrollTo(float normalizedPosition) {
    float position = verticalScrollView->NormalizedPosition();
    while (std::abs(normalizedPosition - position) > CLOSE_ENOUGH) {
        // At 60 frames a second a step covers 13/60, about 0.22 of the rest: from 0 towards 1 it
        // reaches 0.22, then 0.39. The clamp keeps a slow frame of 0.1 seconds, which would give
        // 1.3, from overshooting.
        position = Lerp(position, normalizedPosition, Clamp01(SCROLL_RATE * Time().delta));
        verticalScrollView->SetNormalizedPosition(position);
        co_await NextFrame();
    }
}

void ShopViewController::RemoveSubcategories(ShopTab tab) {
    try {
        for (const Ref<Object>& object : categories) {
            ShopRow* row = object->Get<ShopRow>();
            if (row)
                row->KeepOnly([&](const auto& pack) { return Stays(*row, tab, pack); }, TILE_SLIDE_SECONDS);
            // An entry without a ShopRow, such as the rating banner, goes as well.
            if (!row || row->Packs().empty()) RemoveRow(*object);
        }
    } catch (const std::exception& error) {
        QLAnalytics::DebugMessage("RemoveSubcategories", error.what(), "");
    }
    // Removed rows leave null entries, which are erased only after the loop so that the list does
    // not shrink while it is walked. This also runs after a caught exception.
    std::erase(categories, nullptr);
}

// Stacks the remaining rows from 0 downwards, one ROW_HEIGHT apart. It relies on
// RemoveSubcategories having erased the null entries, as each one is dereferenced.
void ShopViewController::CloseUpRows() {
    float y = 0;
    for (const Ref<Object>& row : categories) {
        Object& content = *row->FindChild(CONTENT_PANEL);
        content.SetWidth(std::max(content.Size().x, horizontalScrollMinWidth));
        Tween(*row).MoveY(y, ROW_SLIDE_SECONDS);
        y -= ROW_HEIGHT;
    }
    mainScrollGrid->SetHeight(std::max(verticalScrollViewHeight(), verticalScrollMinHeight));
}

}  // namespace quillory
