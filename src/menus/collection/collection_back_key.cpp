/*
 * Decides what the back key closes or leaves, one step for each press, and handles the answers to
 * the quit question. Update hands a press on only while the director enables the key, which a
 * running download prevents. A press goes to the frontmost thing that can take it, and reaches the
 * quit question only when nothing else did. The answers come back through the popup delegate and
 * all pass through DismissPopup.
 */
#include "core/constants.h"
#include "core/game_director.h"
#include "core/popup_controller.h"
#include "engine/input/input.h"
#include "menus/collection/collection_menu.h"
#include "menus/home/home_screen_view_controller.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "menus/hub/profile_view_controller.h"
#include "menus/menu_neighbours.h"
#include "menus/screen_slide_guard.h"

namespace quillory {

void QLMyCollectionMenu::Update() {
    if (BackKeyPressed() && Director().isBackButtonEnabled) OnBackKey();
}

// The order is from front to back: popups, then the collection, the detail view, the store, and
// last the home screen. During a slide the press is dropped, since the screens are between two
// places.
void QLMyCollectionMenu::OnBackKey() {
    Log("Pressed Back Button in Android");
    if (QLPopupController::Instance()->BackButtonPressed() || CloseFrontPopup()) return;
    if (slideGuard->IsSliding()) return;
    if (myCollectionPanel->ActiveSelf()) return BackButtonPressed();
    MenuNeighbours& neighbours = NeighboursOfMenus();
    if (neighbours.DetailViewPanel(*this).ActiveSelf()) return neighbours.DetailViewBackPressed(*this);
    if (!homeViewController->Owner().ActiveSelf()) return neighbours.StoreBackPressed(*this);
    AskToQuit();
}

// Returns true when something was told to close, which ends the handling of this press. The first
// match wins, so the zoom stays open if the settings lie over it.
bool QLMyCollectionMenu::CloseFrontPopup() {
    const QLMainMenuHudController& hub = *menuHud;
    if (hub.settingMenu->ActiveSelf()) {
        hub.settingMenu->SendMessage("OnCloseButtonPressed");
    } else if (hub.profileView->ActiveSelf()) {
        hub.profileViewController->Owner().SendMessage("OnCloseButtonPressed");
    } else if (zoomPanel->ActiveSelf()) {
        RemoveZoomedImage();
    } else if (const Ref<Object>& popup = hub.difficultyPanel ? hub.difficultyPanel : hub.inProgressPanel) {
        popup->SendMessage("OnCloseButtonClick");
    } else {
        return false;
    }
    return true;
}

void QLMyCollectionMenu::AskToQuit() {
    isQuitGamePopup = true;
    QLPopupController::Instance()->ShowTwoButtonPopup(this, QLConstants::QUIT_GAME_MESSAGE,
                                                      QLConstants::ALERT_TITLE, QLConstants::YES_TEXT,
                                                      QLConstants::NO_TEXT);
}

// OK also answers the download's failure messages, so the flag tells whether to quit. It is copied
// first because DismissPopup clears it.
void QLMyCollectionMenu::OKButtonPressed() {
    const bool quits = isQuitGamePopup;
    DismissPopup();
    if (quits) Quit();
}

// The quit question and the download's two failures share their answers.
void QLMyCollectionMenu::DismissPopup() {
    AnswerPopup();
    isQuitGamePopup = false;
    ShowDownloadBlockers(false);
    EnableCollectionScroll();
}

}  // namespace quillory
