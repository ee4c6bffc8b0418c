/// The ways between the store and its neighbours: the pack detail view, the collection and the home screen.
#include <stdexcept>

#include "core/analytics.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/menu_canvases.h"
#include "core/model/pack.h"
#include "core/popup_controller.h"
#include "core/sound_fx_manager.h"
#include "engine/ui/scroll_view.h"
#include "net/network_controller.h"
#include "net/store_kit_handler.h"
#include "store/detail/shop_images_controller.h"
#include "store/discovery/recommendation_controller.h"
#include "store/shop_neighbours.h"
#include "store/shop_view_controller.h"

namespace quillory {
namespace {

// Used only for the detail view. The collection and the way back use SLIDE_SECONDS.
constexpr float DETAIL_SLIDE_SECONDS = 0.5f;
constexpr float SLIDE_SECONDS = 0.4f;

// Archive has no name of its own here: like All, it is reported as SCREEN_STORE.
const char* ScreenName(ShopTab tab) {
    if (tab == ShopTab::MyPacks) return QLConstants::SCREEN_OWNED;
    return tab == ShopTab::InProgress ? QLConstants::SCREEN_INPROGRESS : QLConstants::SCREEN_STORE;
}

}  // namespace

// Throws std::logic_error until neighbours are registered, so callers get a reference they need
// not check.
ShopNeighbours& Neighbours() {
    if (!*registeredShopNeighbours) throw std::logic_error("the store's neighbours are not registered");
    return **registeredShopNeighbours;
}

// An inactive panel counts as still, whatever tween it may have. BackButtonPressed relies on this
// to ignore taps while the store, the detail view or the collection is on its way.
bool ShopViewController::IsSliding() const {
    const auto slides = [](const Object& panel) { return panel.ActiveSelf() && IsTweening(panel); };
    return slides(Owner()) || slides(*shopImagePanel) || slides(*collection);
}

void ShopViewController::ShowOnScreen() {
    Owner().SetLocalPosition({0, 0});
    Owner().SetActive(true);
}

// The remembered view is held in the tab flags alone. Archive passes (true, true) and becomes
// Archive because isArchive wins in CreateObjects; In Progress passes (false, false). If a view is
// still built, CreateObjects leaves it as it is.
void ShopViewController::ReturnToRememberedView() {
    ShowOnScreen();
    if (CurrentTab() == ShopTab::All) return CreateObjects();
    CreateObjects(!isInProgressPressed, isArchivePressed);
}

void ShopViewController::ReturnToAllView() {
    ShowOnScreen();
    // A push notification opens a pack over whatever view is there.
    if (CurrentTab() != ShopTab::All) DiscardView();
    // Builds only if isCreated is false, which is why another tab's view had to be discarded
    // first. An All view that is already built stays as it is.
    CreateObjects();
}

// Clearing isCreated lets the next CreateObjects build again; removing the rows alone would leave
// the store empty.
void ShopViewController::DiscardView() {
    isCreated = false;
    StopTweens(*mainScrollGrid);
    RemoveShopItems();
}

// Both arguments are taken by value, so they outlive the search row that is removed here, even
// when the tap came from a tile in that row. The element is kept in a member because
// OwnedCategoryLoaded reports it only after its slide.
void ShopViewController::Select(PackPtr pack, std::string element) {
    eventElement = std::move(element);
    ClearSearchCategory(false);
    selectedSubcategory = std::move(pack);
}

// Slides the detail view up over the store and leaves the teardown of the store to
// SubcategoryLoaded. Without a connection it returns before any state has changed, so the search
// and the selection stay as they were.
void ShopViewController::SubcategorySelected(PackPtr subcategoryModel, std::string element) {
    if (!Director().Network()->isConnected) {
        QLPopupController::Instance()->ShowSingleButtonPopup(this, QLConstants::NO_INTERNET_CONNECTION,
                                                             QLConstants::OH_NO_TITLE, QLConstants::OK_TEXT);
        return;
    }
    Select(std::move(subcategoryModel), std::move(element));
    shopImagePanel->SetLocalPosition(FAR_BELOW);
    shopImagePanel->SetActive(true);
    // Only All and Archive get past this test, the same two tabs for which FinishRows restores the
    // position.
    if (!isOwnedPressed && !isInProgressPressed) RememberScrollPosition();
    Director().Recommendations()->UpdateRecommendationsOnOpenningPack(selectedSubcategory->SubCatId);
    Tween(*shopImagePanel)
        .Move({0, 0}, DETAIL_SLIDE_SECONDS)
        .Ease(Ease::SineInOut)
        .Then(&ShopViewController::SubcategoryLoaded);
    QLAnalytics::PackSelectedEvent(selectedSubcategory->SubCatName, QLConstants::SCREEN_STORE, eventElement,
                                   true);
}

// 1 is the top. Content no taller than the window is remembered as 1, and a position pulled past
// the end is clamped, so 1.05 becomes 1.
void ShopViewController::RememberScrollPosition() {
    const bool scrolls = mainScrollGrid->Size().y > Window().Size().y;
    previousVerticalNormalizedPosition = scrolls ? Clamp01(verticalScrollView->NormalizedPosition()) : 1;
    backFromSubcategory = true;
}

// Runs once the detail view has arrived and covers the store, so the rows do not vanish before the
// player's eyes.
void ShopViewController::SubcategoryLoaded() {
    shopImagePanel->Require<ShopImagesController>().InitiaizeSubcategory(selectedSubcategory);
    DiscardView();
    Owner().SetLocalPosition(BELOW);
    Owner().SetActive(false);
}

// Unlike SubcategorySelected, this asks for no connection and remembers no scroll position.
void ShopViewController::OwnedSubcategorySelected(PackPtr subcategoryModel, std::string element) {
    Select(std::move(subcategoryModel), std::move(element));
    QLStoreKitHandler::Instance()->SubcategorySelected(selectedSubcategory);
    Neighbours().ShowPackInCollection(*this, selectedSubcategory, isInProgressPressed);
    PutCollectionCanvasInFront();
    collection->SetLocalPosition(BELOW);
    Tween(*collection)
        .Move({0, 0}, SLIDE_SECONDS)
        .Ease(Ease::SineInOut)
        .Then(&ShopViewController::OwnedCategoryLoaded);
}

void ShopViewController::OwnedCategoryLoaded() {
    DiscardView();
    // The store is moved away but not deactivated here, unlike in SubcategoryLoaded.
    Owner().SetLocalPosition(BELOW);
    // The download bar's Play leads here from the detail view too, which must not cover the way back.
    shopImagePanel->Require<ShopImagesController>().Dismiss();
    QLAnalytics::PackSelectedEvent(selectedSubcategory->SubCatName, ScreenName(CurrentTab()), eventElement,
                                   false);
}

// The check for slides comes first, so a second tap during the slide neither clicks nor starts
// another one.
void ShopViewController::BackButtonPressed() {
    if (IsSliding()) return;
    ClearSearchCategory(false);
    PlayClick();
    QLStoreKitHandler::Instance()->HideProgressBarOnSceneChange();
    Neighbours().ShopClosing(*this);
    Tween()
        .Move(FAR_BELOW, SLIDE_SECONDS)
        .Ease(Ease::SineInOut)
        .Then(&ShopViewController::BackAnimationComplete);
}

void ShopViewController::BackAnimationComplete() {
    PutCollectionCanvasInFront();
    // SHOP opens the All view; PLAY and then the collection's back button lead to My Packs.
    SetViewFlags(ShopTab::MyPacks);
    // The flags and the highlight differ from here on: CurrentTab answers MyPacks while the All
    // button is lit. ReturnToAllView and ReturnToRememberedView go by the flags, and the next
    // build sets both alike again.
    Highlight(ShopTab::All);
    DiscardView();
    Owner().SetActive(false);
    Neighbours().ShopSlidAway(*this);
}

}  // namespace quillory
