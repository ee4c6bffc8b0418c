/*
 * Lets code outside the menus act on their screens by looking them up through the tags of their
 * canvases. Each lookup returns null when the canvas or its component isn't there, and the
 * operation then quietly does nothing. The detail view and the store are reached through the
 * collection menu, so without that menu neither can be found. No pointer is kept from one call to
 * the next, because a scene change would leave it dangling.
 */
#include "app/menu_screen_finder.h"

#include "core/constants.h"
#include "core/menu_canvases.h"
#include "menus/collection/collection_menu.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "store/detail/shop_images_controller.h"
#include "store/detail/stack_scrolling_shop.h"
#include "store/shop_view_controller.h"

namespace quillory {

namespace {

// Null stands for two cases, no object with the tag and an object without a T, and callers treat
// them alike.
template <class T>
T* OnCanvas(const char* tag) {
    const Object* canvas = FindWithTag(tag);
    return canvas ? canvas->Get<T>() : nullptr;
}

QLMyCollectionMenu* Collection() {
    return OnCanvas<QLMyCollectionMenu>(COLLECTION_CANVAS);
}

/// The backdrop of the hub's popups.
Object* bgTrans() {
    const auto* hub = OnCanvas<QLMainMenuHudController>(POPUP_CANVAS);
    return hub ? hub->transparentBG.Get() : nullptr;
}

ShopImagesController* DetailView() {
    const auto* collection = Collection();
    // The detail view can be null even when the collection is found, so callers have to test the
    // result.
    return collection ? collection->shopImages.Get() : nullptr;
}

}  // namespace

void MenuScreenFinder::DisableShopButtons() {
    if (auto* detail = DetailView()) detail->DisableBuyButton();
}

void MenuScreenFinder::EnableShopButtons() {
    if (auto* detail = DetailView()) detail->EnableBuyButton();
}

void MenuScreenFinder::StartShopPacking(const std::string& message) {
    if (auto* detail = DetailView()) detail->subcategoryStackScroller->StartPacking(message);
}

void MenuScreenFinder::ShowPopupBackdrop(bool shown) {
    if (Object* backdrop = bgTrans()) backdrop->SetActive(shown);
}

void MenuScreenFinder::FreezeCollection(bool frozen) {
    auto* collection = Collection();
    // Scrolling is left alone unless the collection's own panel is switched on, both when freezing
    // and when releasing.
    if (!collection || !collection->myCollectionPanel->ActiveSelf()) return;
    frozen ? collection->DisableCollectionScroll() : collection->EnableCollectionScroll();
}

void MenuScreenFinder::OpenInCollection(const PackPtr& pack) {
    auto* collection = Collection();
    if (!collection) return;
    // While the collection menu isn't the one in use, the store handles the pack as an owned one
    // that was selected by the play element.
    if (!collection->isCollectionMenu) {
        return collection->shopView->OwnedSubcategorySelected(pack, QLConstants::PLAY_ELEMENT);
    }
    // The collection is first switched over from the store, then given the pack's pictures, and
    // last its back button, the same opening order as when the store itself shows a pack there.
    collection->SubcategorySelectedFromStore();
    collection->OnSubcategorySelectedUpdateImages(pack, true);
    collection->SetBackButtonState(true);
}

void MenuScreenFinder::PutStoreAway() {
    if (auto* collection = Collection()) collection->shopView->OwnedCategoryLoaded();
}

}  // namespace quillory
