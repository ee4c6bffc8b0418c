/*
 * Answers the menus' requests to the store and the puzzle set-up popup by following the references
 * that the calling screen holds. The collection menu reaches the pack detail view through
 * shopImages and the store through shopView, while the home screen uses shopCollection and
 * shopView. Each call names its screen, so nothing is remembered between calls. The references are
 * followed without a check and have to be set before the menus call in.
 */
#include "app/menu_neighbours_in_areas.h"

#include "menus/collection/collection_menu.h"
#include "menus/home/home_screen_view_controller.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "menus/hub/profile_view_controller.h"
#include "puzzle_screens/difficulty_view_controller.h"
#include "store/detail/shop_images_controller.h"
#include "store/shop_view_controller.h"

namespace quillory {

Object& MenuNeighboursInAreas::DetailViewPanel(QLMyCollectionMenu& collection) {
    // The panel is the object that the detail view's component sits on, so moving or hiding it
    // moves or hides the whole view.
    return collection.shopImages->Owner();
}

Vec2 MenuNeighboursInAreas::DetailViewHiddenPosition() const {
    // A constant of the class, so the position can be had without a screen at hand.
    return ShopImagesController::HIDDEN_POSITION;
}

void MenuNeighboursInAreas::ShowPackInDetailView(QLMyCollectionMenu& collection, const PackPtr& pack) {
    collection.shopImages->InitiaizeSubcategory(pack);
}

void MenuNeighboursInAreas::ReturnToStore(QLMyCollectionMenu& collection) {
    collection.shopView->ReturnToRememberedView();
}

void MenuNeighboursInAreas::DetailViewBackPressed(QLMyCollectionMenu& collection) {
    collection.shopImages->BackButtonPressed();
}

void MenuNeighboursInAreas::StoreBackPressed(QLMyCollectionMenu& collection) {
    collection.shopView->BackButtonPressed();
}

Object& MenuNeighboursInAreas::StorePanel(HomeScreenViewController& home) {
    return home.shopView->Owner();
}

void MenuNeighboursInAreas::BuildStore(HomeScreenViewController& home) {
    home.shopView->CreateObjects();
}

void MenuNeighboursInAreas::StoreShown(HomeScreenViewController& home) {
    home.shopView->EnablePremiumView();
}

Object& MenuNeighboursInAreas::DetailViewPanel(HomeScreenViewController& home) {
    // The same type of view as the collection's shopImages, held by the home screen under another
    // name.
    return home.shopCollection->Owner();
}

void MenuNeighboursInAreas::ShowPackInDetailView(HomeScreenViewController& home, const PackPtr& pack) {
    home.shopCollection->InitiaizeSubcategory(pack);
}

void MenuNeighboursInAreas::ReloadStoreIfShown(QLProfileViewController& profile) {
    // ActiveInHierarchy also takes the parents into account: a store that is switched on beneath a
    // hidden parent counts as not shown, and isn't reloaded.
    if (profile.shopView->Owner().ActiveInHierarchy()) profile.shopView->ReloadStore();
}

void MenuNeighboursInAreas::SetUpPopupClosing(QLMainMenuHudController& hub) {
    // The popup is known to the hub only as a panel object, so its controller is looked up on each
    // call; the panel has to carry a DifficultyViewController.
    hub.difficultyPanel->Require<DifficultyViewController>().UpdateDifficultyView();
}

}  // namespace quillory
