/*
 * Brings the player into the collection and out of it again. Start loads the saved puzzle states
 * and, after a game, lets ReturnFromPuzzle choose between a pack in the detail view and one in the
 * collection. Packs shown here go through ShowInPlace, which puts canvas and panel in position
 * before the strip is filled. Leaving runs in two stages: BackButtonPressed stops input and starts
 * the slide, and ShopOpened clears up when it ends.
 */
#include "core/analytics.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/configuration.h"
#include "core/popup_controller.h"
#include "core/screen_names.h"
#include "core/sound_fx_manager.h"
#include "core/utility.h"
#include "menus/collection/collection_menu.h"
#include "menus/collection/film_strip.h"
#include "menus/collection/pack_pictures.h"
#include "menus/menu_neighbours.h"
#include "puzzle/game_state_manager.h"

namespace quillory {

namespace {

constexpr Vec2 PANEL_BELOW{0, -2800};
constexpr float LEAVING_SECONDS = 0.5f;

/// The pack that lends the premium picture just won; none after any other game.
PackPtr SourceOfWonPremiumPicture() {
    const GameDirector& director = Director();
    if (!director.currentSubcategory->IsPremiumPack || !QLConstants::IS_WON) return nullptr;
    // A null result, here or above, makes ReturnFromPuzzle reopen the pack that was played.
    return director.currentImage ? SourcePackOf(*director.currentImage) : nullptr;
}

}  // namespace

void QLMyCollectionMenu::Start() {
    Log("~~~Start");
    Sounds().PlayMenuMusic();
    // Ahead of the return, which may fill the strip at once.
    Director().puzzleStates = Director().GameStateManager()->GetPuzzleStatesModel();
    if (Director().isGamePlayed) ReturnFromPuzzle();
    // The exchange clears the flag as it is read, so one unreadable file gives one message and not
    // another at the next Start.
    if (std::exchange(Director().isPuzzleFileUnreadable, false)) {
        QLPopupController::Instance()->ShowSingleButtonPopup(this, QLConstants::GENERIC_FAILURE,
                                                             QLConstants::OH_NO_TITLE, QLConstants::OK_TEXT);
    }

    if (Object* loadingScreen = FindWithTag(screen::LOADING_CANVAS)) loadingScreen->Destroy();
    ShowDownloadProgress(0);
    snowParticlesObject->SetActive(QLConfigurationModel::showSnowInGame);
    heartParticlesObject->SetActive(QLConfigurationModel::showHeartsInGame);
}

// A pack tapped during the puzzle comes first, then the source of a premium picture just won, then
// the pack that was played. An id that the catalogue does not know falls through to the later
// cases.
void QLMyCollectionMenu::ReturnFromPuzzle() {
    GameDirector& director = Director();
    // The request is used up even if its pack is not found, so it cannot redirect the return from
    // a later game.
    if (std::exchange(director.IsSubcategoryTaped, false)) {
        Log("~~~IsSubcategoryTaped");
        const PackPtr related = director.MetaDataModel->GetSubcategoryWithId(director.SubcategoryTaped);
        if (related) return OpenDetailAfterPuzzle(related, director.currentSubcategory->SubCatName);
    }
    if (const PackPtr source = SourceOfWonPremiumPicture()) return OpenSourceOfWonPicture(source);
    Log("~~~else {}", director.currentSubcategory->DirectoryURL);
    OpenInPlace(director.currentSubcategory, true);
}

// A pack on the device opens straight in the strip, without the opening delay. Otherwise its
// detail view is shown, and the choice is reported to analytics.
void QLMyCollectionMenu::OpenSourceOfWonPicture(const PackPtr& source) {
    Log("~~~Premium picture won, from {}", source->SubCatName);
    if (Utility::IsDownloaded(*source)) return OpenInPlace(source, false);
    QLAnalytics::PremiumImageCompletePackSelected(source->SubCatName);
    OpenDetailAfterPuzzle(source, QLConstants::PREMIUM_ELEMENT);
}

void QLMyCollectionMenu::OpenDetailAfterPuzzle(const PackPtr& pack, const std::string& element) {
    ShowDetailView({0, 0});
    QLAnalytics::PackSelectedEvent(pack->SubCatName, QLConstants::SCREEN_IMAGE_COMPLETION, element, true);
    NeighboursOfMenus().ShowPackInDetailView(*this, pack);
}

// After a puzzle the view is put straight at (0, 0). From the premium panel it starts at its
// hidden position and is slid in by the caller.
void QLMyCollectionMenu::ShowDetailView(Vec2 position) {
    Object& panel = NeighboursOfMenus().DetailViewPanel(*this);
    panel.SetLocalPosition(position);
    panel.SetActive(true);
    PutShopCanvasInFront();
}

// Repeats the steps of OpenPack without a delay, so that it can pass the silent cue to the strip.
// It therefore has to drop the random picture itself. With no pack to play, nothing on screen is
// changed.
bool QLMyCollectionMenu::ShowFirstPack() {
    const PackPtr pack = FirstPlayablePack();
    if (!pack) return false;
    fortuneImageModel = nullptr;
    ShowInPlace(pack);
    ClearForPack(pack);
    PreparePack();
    filmStrip->UpdateImages(pack, inProgressTab, FilmStripScrollHandler::Cue::Silent);
    return true;
}

void QLMyCollectionMenu::OpenInPlace(const PackPtr& pack, bool isWait) {
    ShowInPlace(pack);
    OnSubcategorySelectedUpdateImages(pack, isWait);
}

// A panel that was sent away rests at PANEL_BELOW, so it is moved back to the origin before it is
// shown. The caller still has to fill the strip.
void QLMyCollectionMenu::ShowInPlace(const PackPtr& pack) {
    PutCollectionCanvasInFront();
    myCollectionPanel->SetLocalPosition({0, 0});
    SubcategorySelectedFromStore();
    InitializeImages(pack);
}

// The flags change before the slide starts. `isbackPressed` keeps a waiting premium panel hidden,
// and with `isCollectionMenu` false a download that ends now leaves the buttons alone.
void QLMyCollectionMenu::BackButtonPressed() {
    isbackPressed = true;
    inProgressTab = false;
    isCollectionMenu = false;
    // A pack left before its opening delay is over would otherwise fill the strip while the panel
    // slides out.
    CancelInvoke(&QLMyCollectionMenu::ShowSubCategoryImages);
    DisableCollectionScroll();
    PlayClick();
    NeighboursOfMenus().ReturnToStore(*this);
    filmStrip->_progressBar->SetActive(false);
    filmStrip->HideTimer();
    // A push notification can send the panel away while it is still arriving.
    StopTweens(*myCollectionPanel);
    Tween(*myCollectionPanel)
        .Move(PANEL_BELOW, LEAVING_SECONDS)
        .Ease(Ease::SineInOut)
        .Then(&QLMyCollectionMenu::ShopOpened);
}

// Runs when the slide has ended, so the pictures stay visible on the way out.
// SubcategorySelectedFromStore stops that slide if the panel is called back first.
void QLMyCollectionMenu::ShopOpened() {
    cam->SetDepth(DEPTH_BEHIND_STORE);
    filmStrip->RemoveImages();
    HideCollection();
    PutShopCanvasInFront();
}

// Shared by the way back to the store and the way to the detail view. HidePremiumUI also cancels a
// premium panel that is still waiting to appear.
void QLMyCollectionMenu::HideCollection() {
    HidePremiumUI();
    filmStrip->HideTimer();
    myCollectionPanel->SetActive(false);
    imagesPanel->SetActive(false);
}

}  // namespace quillory
