/*
 * Passes the store's requests on to the collection menu, the home screen and the profile button,
 * which it reaches through the references that the store's controller holds. It keeps nothing
 * itself, and those references have to be set.
 */
#include "app/shop_neighbours_in_menus.h"

#include "menus/collection/collection_menu.h"
#include "menus/home/home_screen_view_controller.h"
#include "menus/hub/profile_button_handler.h"
#include "store/shop_view_controller.h"

namespace quillory {

void ShopNeighboursInMenus::ShowPackInCollection(ShopViewController& shop, const PackPtr& pack,
                                                 bool inProgress) {
    QLMyCollectionMenu& collection = *shop.collectionMenu;
    // Comes before either branch: the collection is switched over from the store before it is told
    // what to show.
    collection.SubcategorySelectedFromStore();
    if (inProgress) {
        // showInProgressImages is given no pack, so the current one has to be set before it is
        // called.
        collection.SetCurrentSubcategory(pack);
        collection.showInProgressImages(true);
    } else {
        collection.OnSubcategorySelectedUpdateImages(pack, true);
    }
}

void ShopNeighboursInMenus::ShowPreviousPackInCollection(ShopViewController& shop) {
    shop.collectionMenu->LoadPreviousSubcategory();
}

void ShopNeighboursInMenus::ShopClosing(ShopViewController& shop) {
    shop.homeScreen->ShopClosed();
    // The button is disabled as the store begins to close; ShopSlidAway reports the later moment
    // to the home screen alone.
    shop.profileButton->DisableProfileButton();
}

void ShopNeighboursInMenus::ShopSlidAway(ShopViewController& shop) {
    shop.homeScreen->ShopSlidAway();
}

void ShopNeighboursInMenus::EnableProfileButton(ShopViewController& shop, bool enabled) {
    if (enabled) {
        shop.profileButton->ActivateProfileButton();
    } else {
        shop.profileButton->DeactiveProfileButton();
    }
}

}  // namespace quillory
