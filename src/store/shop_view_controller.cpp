/*
 * Sets up the store's models when it wakes, lends pooled tiles to the rows, and takes rows down
 * again. Rows that hold tiles are removed through RemoveRow, which sends the tiles back to the
 * pool before the row is destroyed. The list of rows in categories is shared with the code that
 * builds the views.
 */
#include "store/shop_view_controller.h"

#include <algorithm>

#include "core/analytics.h"
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/configuration.h"
#include "core/model/puzzle_states.h"
#include "core/object_pool.h"
#include "core/utility.h"
#include "engine/render/texture.h"
#include "engine/ui/scroll_view.h"
#include "store/shop_row.h"
#include "store/shop_subcategory.h"
#include "widgets/snap_rotating_scroll.h"

namespace quillory {

ShopViewController::ShopViewController() {
    Accept(SnapRotatingScroll::PAGE_MESSAGE, &ShopViewController::UpdatePagination);
}

void ShopViewController::Awake() {
    PopulateModels();
    QLAnalytics::ShopOpenedEvent();
    HideInProgressTabWhenIdle();
}

void ShopViewController::OnEnable() {
    shopBackground->SetActive(true);
    // Read on each enabling, so a changed setting takes effect the next time the store is shown.
    searchBar->SetActive(QLConfigurationModel::showSearchInputFieldInGame);
}

void ShopViewController::OnDisable() {
    shopBackground->SetActive(false);
}

void ShopViewController::PopulateModels() {
    const CataloguePtr& catalogue = Director().MetaDataModel;
    categoriesModels = catalogue->_categoryArray;
    // Shares ownership of the catalogue while pointing at its list, so the list lives as long as
    // this pointer. The sort below therefore reorders the catalogue itself.
    subcategoriesModels = {catalogue, &catalogue->_subCategoryModelList};
    if (!Director().isGamePlayed) {
        std::ranges::stable_sort(*subcategoriesModels, {}, &QLSubCategoryModel::SortOrderPopular);
    }
    isModelPopulated = true;
}

void ShopViewController::HideInProgressTabWhenIdle() {
    const GameDirector& director = Director();
    // Without puzzle states there is nothing to count, and the tab is left as it is.
    if (director.puzzleStates &&
        director.puzzleStates->GetDownloadedAndInProgressCount(*director.MetaDataModel) == 0) {
        inProgressButton->SetActive(false);
    }
}

void ShopViewController::CheckPremiumImageAvailability() {
    // Asked again on each call until the answer is yes, but not before the server's time is known.
    if (!isPremiumImageAvailable && Director().isServerTimeFetched) {
        isPremiumImageAvailable = Utility::SetIsPremiumImageAvailableForCurrentDate();
    }
}

void ShopViewController::EnablePremiumView() {
    if (PremiumShopView && Director().isServerTimeFetched) PremiumShopView->EnablePremiumTag();
}

const Object& ShopViewController::Window() const {
    return verticalScrollView->Owner();
}

Object& ShopViewController::GetObjectFromPoolAndSetPosition(Object& parent, Vec2 position) {
    Object& tile = subcategoryObjectPool->GetObject();
    tile.SetParent(parent, Keep::LocalValues);
    // Set after the parent, because the position is relative to it.
    tile.SetAnchoredPosition(position);
    return tile;
}

void ShopViewController::RemoveShopItems() {
    // Comes first, so that a view still being built cannot add rows while they are removed.
    StopAllTasks();
    if (isSearchCategoryPopulated) ClearSearchCategory(false);
    paginationContainer->DestroyChildren();
    emptyNotice->SetActive(false);
    // The exchange empties the list before the first row is destroyed, so it never holds a row
    // that is gone.
    for (const Ref<Object>& row : std::exchange(categories, {})) RemoveRow(*row);
    UnloadUnusedAssets();
}

void ShopViewController::RemoveAllCategories() {
    // Works up from the bottom and leaves the top row: of 5 rows, 4 go. With one row or none,
    // nothing happens.
    for (; categories.size() > 1; categories.pop_back()) RemoveRow(*categories.back());
}

void ShopViewController::RemoveRow(Object& row) {
    // The tiles are children of the row and would be destroyed with it. A row without a ShopRow,
    // such as the banners, has none to return.
    if (auto* packRow = row.Get<ShopRow>()) packRow->ReturnTiles();
    row.Destroy();
}

}  // namespace quillory
