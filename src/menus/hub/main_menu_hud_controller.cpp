/*
 * Runs the opening and closing of the hub's panels and popups around one lock, isAnimComplete.
 * BeginOpening or BeginClosing takes the lock, a slide follows, and the handler given to Then
 * frees it again. The profile and settings panels stay in the scene and are switched on and off,
 * while the other two popups are built from templates and destroyed after use. The popups' own
 * buttons reach the hub through the messages accepted in the constructor.
 */
#include "menus/hub/main_menu_hud_controller.h"

#include "core/game_director.h"
#include "core/popup_view_controller.h"
#include "core/sound_fx_manager.h"
#include "engine/tween/animation.h"
#include "menus/collection/collection_menu.h"
#include "menus/feedback.h"
#include "menus/hub/in_progress_view_controller.h"
#include "menus/hub/popup_slide.h"
#include "menus/hub/profile_view_controller.h"
#include "menus/menu_neighbours.h"
#include "net/store_kit_handler.h"

namespace quillory {

namespace {

/// One short of its reach, so that no seam opens at the edge of the screen.
constexpr float PROFILE_SHOWN_X = 1 - SIDE_PANEL_REACH;

}  // namespace

QLMainMenuHudController::QLMainMenuHudController() {
    Accept("OnDifficultyPopupClose", &QLMainMenuHudController::OnDifficultyPopupClose);
    Accept("OnInProgressPopupClose", &QLMainMenuHudController::OnInProgressPopupClose);
    Accept("NewGameInProgress", &QLMainMenuHudController::NewGameInProgress);
}

bool QLMainMenuHudController::BeginOpening() {
    // The exchange tests and takes the lock in one step: if it was already taken it stays false,
    // and the caller must leave without changing anything.
    if (!std::exchange(isAnimComplete, false)) return false;
    QLStoreKitHandler::Instance()->SetDownloadBlocker(true);
    transparentBG->SetActive(true);
    return true;
}

bool QLMainMenuHudController::BeginClosing() {
    // The lock taken here is given back by FinishClosing, so a caller that gets true has to start
    // a slide that ends there.
    if (!std::exchange(isAnimComplete, false)) return false;
    QLStoreKitHandler::Instance()->SetDownloadBlocker(false);
    transparentBG->Require<Animation>().PlayQueued(QLPopupViewController::FADE_OUT_CLIP);
    PlayClick();
    return true;
}

void QLMainMenuHudController::FinishClosing() {
    transparentBG->SetActive(false);
    isAnimComplete = true;
}

void QLMainMenuHudController::OnProfileButtonClick() {
    if (!BeginOpening()) return;
    PlayClick();
    collectionController->DisableCollectionScroll();
    profileView->SetActive(true);
    profileViewController->UpdateStats();
    // The slide runs from 270 right of the screen's edge to 1 - 270 = -269.
    profileView->SetLocalPosition({SIDE_PANEL_REACH, 0});
    Tween(*profileView)
        .MoveX(PROFILE_SHOWN_X, SIDE_PANEL_SECONDS)
        .Ease(Ease::ExpoIn)
        .RealTime()
        .Then(&QLMainMenuHudController::AnimationCompleted);
}

void QLMainMenuHudController::HideProfilePopup() {
    collectionController->EnableCollectionScroll();
    FinishClosing();
}

void QLMainMenuHudController::OnSettingButtonPressed() {
    if (!BeginOpening()) return;
    PlayClick();
    collectionController->DisableCollectionScroll();
    settingMenu->SetActive(true);
    SlidePopupIn(*this, *settingMenu).Then(&QLMainMenuHudController::AnimationCompleted);
}

// Runs once the settings panel has slid out, and hides it here, whereas the profile panel is
// already hidden by its own controller when HideProfilePopup is called.
void QLMainMenuHudController::HideSettingPopup() {
    collectionController->EnableCollectionScroll();
    settingMenu->SetActive(false);
    FinishClosing();
}

Object& QLMainMenuHudController::MakePopup(Ref<Object>& popup, const char* templateName) {
    if (!popup) popup = Instantiate(templateName, *hudCanvas);
    return *popup;
}

void QLMainMenuHudController::showDifficultyPopup() {
    // Asked before MakePopup, so that a refused call builds no popup.
    if (!BeginOpening()) return;
    isDifficultyPopupOpen = true;
    const char* templateName = Director().isPhone ? DIFFICULTY_PHONE_TEMPLATE : DIFFICULTY_TEMPLATE;
    SlidePopupIn(*this, MakePopup(difficultyPanel, templateName))
        .Then(&QLMainMenuHudController::AnimationCompleted);
}

void QLMainMenuHudController::OnDifficultyPopupClose() {
    // The panel is tested first because BeginClosing takes the lock: without a panel there would
    // be no slide to free it again.
    if (!difficultyPanel || !BeginClosing()) return;
    isDifficultyPopupOpen = false;
    collectionController->EnableCollectionScroll();
    // Called while the popup still exists, since it is destroyed only at the end of the slide.
    NeighboursOfMenus().SetUpPopupClosing(*this);
    SlidePopupOut(*this, *difficultyPanel).Then(&QLMainMenuHudController::DismissDifficultyPopup);
}

void QLMainMenuHudController::showInProgressPopup() {
    if (!BeginOpening()) return;
    SlidePopupIn(*this, MakePopup(inProgressPanel, IN_PROGRESS_TEMPLATE))
        .Then(&QLMainMenuHudController::UpdateInProgressPopup);
}

void QLMainMenuHudController::UpdateInProgressPopup() {
    // This slide ends here instead of in AnimationCompleted, so the lock has to be freed here too,
    // or the popup could not be closed.
    isAnimComplete = true;
    inProgressPanel->Require<QLInProgressViewController>().UpdateInprogressView();
}

void QLMainMenuHudController::OnInProgressPopupClose() {
    if (!inProgressPanel || !BeginClosing()) return;
    collectionController->EnableCollectionScroll();
    SlidePopupOut(*this, *inProgressPanel).Then(&QLMainMenuHudController::DismissInProgressPopup);
}

void QLMainMenuHudController::NewGameInProgress() {
    // Destroying the popup in the middle of a slide would leave the lock taken for good.
    if (!isAnimComplete) return;
    // Destroyed without BeginClosing or Dismiss, so the backdrop and the download blocker stay on
    // for the set-up popup, and the lock is still free for its BeginOpening.
    if (inProgressPanel) inProgressPanel->Destroy();
    showDifficultyPopup();
}

void QLMainMenuHudController::Dismiss(const Ref<Object>& popup) {
    FinishClosing();
    // Either popup may be absent, as CloseAllPopups passes both whichever of them is open.
    if (popup) popup->Destroy();
    UnloadUnusedAssets();
}

// Closes whatever is open, in the way its own close button would. Presses are ignored while a
// social connect runs. The last branch also covers the case that nothing is open, as
// OnInProgressPopupClose returns when it has no panel.
void QLMainMenuHudController::OnBackgroundPressed() {
    if (Director().IsFacebookConnect) return;
    if (profileView->ActiveSelf()) {
        profileViewController->OnCloseButtonPressed();
    } else if (settingMenu->ActiveSelf()) {
        settingMenu->SendMessage("OnCloseButtonPressed");
    } else if (isDifficultyPopupOpen) {
        OnDifficultyPopupClose();
    } else {
        OnInProgressPopupClose();
    }
}

void QLMainMenuHudController::CloseAllPopups() {
    for (const auto& panel : {profileView, settingMenu}) {
        // Both panels outlive this call, so a slide under way is stopped before its panel is
        // hidden.
        StopTweens(*panel);
        panel->SetActive(false);
    }
    profileViewController->AbandonConnect();
    isDifficultyPopupOpen = false;
    QLStoreKitHandler::Instance()->SetDownloadBlocker(false);
    // The visible backdrop is the sign that something was open. It has to be read before Dismiss,
    // which hides it.
    if (transparentBG->ActiveSelf()) collectionController->EnableCollectionScroll();
    // Dismiss also frees the lock, which a slide cut short here would have left taken.
    Dismiss(inProgressPanel);
    Dismiss(difficultyPanel);
}

void QLMainMenuHudController::UpdateDisplayName() {
    profileViewController->UpdateProfileDisplay();
}

void QLMainMenuHudController::FeedbackButtonTap() {
    ContactSupport(this);
}

}  // namespace quillory
