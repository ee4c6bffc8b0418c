/*
 * Opens a pack in the collection screen and switches between its two tabs. OpenPack first clears
 * the old pack's traces with ClearForPack, then fills the strip through ShowSubCategoryImages, at
 * once or after the panel has had time to slide in. PreparePack sets the buttons and tabs before
 * the strip is filled, since it may change `inProgressTab`, which the strip is given. Switching
 * tabs opens the same pack again. Freeze holds the strip still behind popups and downloads.
 */
#include "menus/collection/collection_menu.h"

#include "core/model/pack.h"
#include "core/sound_fx_manager.h"
#include "core/utility.h"
#include "menus/collection/film_strip.h"
#include "menus/collection/image_cell.h"
#include "menus/collection/pack_pictures.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "platform/unicode.h"

namespace quillory {

namespace {

/// Long enough for the panel to slide in before it is filled.
constexpr double OPENING_DELAY_SECONDS = 0.45;

}  // namespace

void QLMyCollectionMenu::Awake() {
    textureBG = Utility::RetriveImageTexture("Backgrounds/d.jpg");
    textureRateUS = Utility::RetriveImageTexture("rateus_bg.png");
}

void QLMyCollectionMenu::InitializeImages(const PackPtr& pack) {
    filmStrip->InitializeImages(pack);
}

// Brings the panel back but chooses no pack. It must run before ClearForPack, which sets
// `isCollectionMenu`: the leaving tween would then go on and end by hiding the panel.
void QLMyCollectionMenu::SubcategorySelectedFromStore() {
    // The download bar's PLAY can call the panel back while it is still leaving.
    if (!isCollectionMenu) StopTweens(*myCollectionPanel);
    HidePremiumUI();
    cam->SetDepth(DEPTH_NORMAL);
    myCollectionPanel->SetActive(true);
}

// Opens a pack as itself, so an earlier random choice is dropped. The pack is moved away in the
// last call and must not be read after it.
void QLMyCollectionMenu::OnSubcategorySelectedUpdateImages(PackPtr pack, bool isWait) {
    fortuneImageModel = nullptr;
    if (pack->IsDailyfreeImage) basicFreeCategory = pack;
    randomPuzzleButton->SetActive(false);
    OpenPack(std::move(pack), isWait);
}

void QLMyCollectionMenu::LoadPreviousSubcategory() {
    PutCollectionCanvasInFront();
    // The pack is passed by value, so the copy keeps it alive while ClearForPack replaces
    // `_currentSubcategory`.
    OnSubcategorySelectedUpdateImages(_currentSubcategory, true);
}

void QLMyCollectionMenu::OpenPack(PackPtr pack, bool isWait) {
    // Clearing comes before the Invoke, because it cancels any fill still waiting and would cancel
    // the new one too.
    ClearForPack(std::move(pack));
    if (isWait) return Invoke(&QLMyCollectionMenu::ShowSubCategoryImages, OPENING_DELAY_SECONDS);
    ShowSubCategoryImages();
}

void QLMyCollectionMenu::ClearForPack(PackPtr pack) {
    isCollectionMenu = true;
    isbackPressed = false;
    isLoadingComplete = false;
    _currentSubcategory = std::move(pack);
    filmStrip->RemoveImages();
    filmStrip->HideTimer();
    myCollectionPanel->SetActive(true);
    EnableCollectionScroll();
    ShowHeadings();
    // If a second pack is opened within the 0.45 seconds, the first one's fill must not run as
    // well.
    CancelInvoke(&QLMyCollectionMenu::ShowSubCategoryImages);
}

// The panel slides in before it is filled, and must not bring the last pack's words along.
void QLMyCollectionMenu::ShowHeadings() {
    subcategoryName->SetText(platform::ToUpper(_currentSubcategory->SubCatDisplayName));
    imageName->SetText("");
    imagesCount->SetText("");
    imagesCount->Owner().SetActive(true);
}

void QLMyCollectionMenu::ShowSubCategoryImages() {
    PreparePack();
    // The tap that led here has played its click.
    filmStrip->UpdateImages(_currentSubcategory, inProgressTab);
}

// Sets what suits a plain pack, with zoom on and download off, and lets the daily or premium step
// change it. The order matters, since those steps touch the same buttons.
void QLMyCollectionMenu::PreparePack() {
    isZoomEnabled = false;
    isLoadingComplete = false;
    _currentCell = nullptr;
    imageName->Owner().SetActive(true);
    imagesPanel->SetActive(true);
    _downloadButton->SetActive(false);
    zoomButton->SetActive(true);
    randomPuzzleButton->SetActive(false);

    if (_currentSubcategory->IsDailyfreeImage) {
        PrepareDailyPack();
    } else if (_currentSubcategory->IsPremiumPack) {
        PreparePremiumPack();
    }
    // Comes last because preparing a daily or premium pack may remove its saved games, and with
    // them the reason for the in-progress tab.
    CheckInPrgoressImages();
}

// Falls back to all pictures when nothing is in progress, so the strip is not filled for a tab
// that is not offered.
void QLMyCollectionMenu::CheckInPrgoressImages() {
    const bool offered = HasPicturesInProgress(*_currentSubcategory);
    if (!offered) inProgressTab = false;
    ShowTabs(offered);
}

// With games in progress and all pictures chosen, `allImagesSelected` and `inProgressImages` show.
// With none in progress only `allImagesSelected` does.
void QLMyCollectionMenu::ShowTabs(bool offerInProgress) {
    allImages->SetActive(inProgressTab);
    allImagesSelected->SetActive(!inProgressTab);
    inProgressImages->SetActive(offerInProgress && !inProgressTab);
    inProgressImagesSelected->SetActive(inProgressTab);
}

void QLMyCollectionMenu::showInProgressImages(bool isWait) {
    // The tab stays chosen behind a premium picture's detail view, from which the store may open a pack.
    if (std::exchange(inProgressTab, true) && isCollectionMenu) return;
    ShowTabs(true);
    OnSubcategorySelectedUpdateImages(_currentSubcategory, isWait);
}

void QLMyCollectionMenu::OnAllTabTapped() {
    PlayClick();
    showAllImages();
}

void QLMyCollectionMenu::OnInProgressTabTapped() {
    PlayClick();
    showInProgressImages();
}

// A tap on the tab already chosen does nothing, so the strip is not rebuilt and keeps its place.
void QLMyCollectionMenu::showAllImages() {
    if (!std::exchange(inProgressTab, false)) return;
    ShowTabs(true);
    filmStrip->StopUpdate = false;
    OnSubcategorySelectedUpdateImages(_currentSubcategory, false);
}

// Besides the scroll view only the centred cell is switched. There may be none, as PreparePack
// clears it for each pack.
void QLMyCollectionMenu::Freeze(bool frozen) {
    isDifficultyPanelShown = frozen;
    if (_currentCell) _currentCell->SetCollider(!frozen);
    // A disabled scroll view never reports the end of its drag.
    if (frozen && filmStrip->isDragged) filmStrip->DragEnd();
    imagesPanel->Require<ScrollView>().SetEnabled(!frozen);
}

void QLMyCollectionMenu::OnImageSelect() {
    // The strip stays frozen behind the popup until EnableCollectionScroll is called.
    DisableCollectionScroll();
    Sounds().PlaySelectBackground();
    if (inProgressTab) return menuHud->showInProgressPopup();
    menuHud->showDifficultyPopup();
}

}  // namespace quillory
