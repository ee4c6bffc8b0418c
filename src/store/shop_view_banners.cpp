/// The store's top row: the featured banners and their page dots.
#include <algorithm>

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/configuration.h"
#include "core/utility.h"
#include "engine/ui/button.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "store/shop_promotion.h"
#include "store/shop_view_controller.h"
#include "widgets/snap_rotating_scroll.h"

namespace quillory {
namespace {

constexpr double LAYOUT_SECONDS = 0.01;

// Empties the banner cache once for a new version. Clearing the flag keeps a later rebuild of the
// view from deleting pictures fetched since, and the version is saved in the preferences.
void DropOutdatedBanners() {
    if (!Director().loadFeaturedPacksImages) return;
    Utility::RemoveAllFileInDirectory(ShopPromotion::CACHE_FOLDER);
    Director().loadFeaturedPacksImages = false;
    platform::Prefs().SetString(QLConstants::FEATURED_PACKS_VERSION,
                                QLConfigurationModel::featuredPacksVersion);
    platform::Prefs().Save();
}

}  // namespace

Task ShopViewController::LoadPromotions() {
    Object& row = AddRow(BANNER_ROW_TEMPLATE);
    promotionRotatingScroll = row.Require<SnapRotatingScroll>();
    promotionGrid = row.FindChild(CONTENT_PANEL);
    // Starts the panel one grid width to the left: for a grid 1080 wide, at x = -1080.
    promotionGrid->SetAnchoredPosition({-mainScrollGrid->Size().x, promotionGrid->AnchoredPosition().y});
    // Has to come before the banners are added, since UpdateFields checks the cache folder for
    // each picture.
    DropOutdatedBanners();
    std::vector<PromotionPtr>& promotions = Director().MetaDataModel->_promotionsList;
    // Sorts the catalogue's own list in place; promotions with the same SortOrder keep their
    // order.
    std::ranges::stable_sort(promotions, {}, &QLPromotionModel::SortOrder);
    // The child count is read before each banner is added, so the first gets number 0 if the panel
    // starts empty.
    for (const PromotionPtr& promotion : promotions) AddBanner(promotion, promotionGrid->ChildCount());

    co_await Seconds(LAYOUT_SECONDS);
    // The scroll reports its pages to this object, where the constructor has tied the page message
    // to UpdatePagination. It is set before Init.
    promotionRotatingScroll->paginationObject = Owner();
    promotionRotatingScroll->Init();
}

void ShopViewController::AddBanner(const PromotionPtr& promotion, int number) {
    Object& object = InitializePrefeb(BANNER_TEMPLATE, *promotionGrid, {0, 0}, false);
    object.SetWidth(mainScrollGrid->Size().x);
    object.SetName(std::to_string(number));
    auto& banner = object.Require<ShopPromotion>();
    banner.shopController = this;
    banner.promotionBannerId = number;
    banner.UpdateFields(*promotion);

    // One dot for each banner, added in the same order, so that UpdatePagination can find a dot by
    // its index.
    Object& dot = InitializePrefeb(PAGE_DOT_TEMPLATE, *paginationContainer, {0, 0}, false);
    paginationContainer->Require<ToggleGroup>().Add(dot.Require<Toggle>());
}

void ShopViewController::UpdatePagination(int pageNumber) {
    const int dots = paginationContainer->ChildCount();
    // Pages count from 1, and page 0 stands for the last one. With 4 dots, page 1 lights dot 0,
    // and pages 0 and 4 both light dot 3. Page 5, or page 0 without dots, falls outside the range
    // and is ignored.
    const int dot = (pageNumber == 0 ? dots : pageNumber) - 1;
    if (dot >= 0 && dot < dots) paginationContainer->Child(dot).Require<Toggle>().SetOn(true);
}

}  // namespace quillory
