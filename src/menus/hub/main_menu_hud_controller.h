/// The menu hub on the popup canvas. It opens and closes the profile and settings panels and the set-up and
/// continue popups over one backdrop, and lets only one of them move at a time.
#pragma once

#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class QLMyCollectionMenu;
class QLProfileViewController;

class QLMainMenuHudController : public Component, public IQLPopupViewDelegate {
public:
    /// The templates of the popups that it opens, defined by their builders under these names.
    static constexpr const char* DIFFICULTY_TEMPLATE = "Panel - Difficulty";
    static constexpr const char* DIFFICULTY_PHONE_TEMPLATE = "Panel - Difficulty Phone";
    static constexpr const char* IN_PROGRESS_TEMPLATE = "Panel - DifficultyContinue";

    QLMainMenuHudController();

    Ref<Object> hudCanvas;
    Ref<Object> transparentBG;
    /// The part of the profile panel that slides, active only while it shows.
    Ref<Object> profileView;
    Ref<QLProfileViewController> profileViewController;
    Ref<Object> settingMenu;
    Ref<QLMyCollectionMenu> collectionController;

    /// The one lock of the menus: while it is false, no popup opens or closes.
    bool isAnimComplete = true;
    bool isDifficultyPopupOpen = false;
    /// The set-up and the continue popup, which exist only while they show.
    Ref<Object> difficultyPanel, inProgressPanel;

    void OnProfileButtonClick();
    void HideProfilePopup();
    void OnSettingButtonPressed();
    void HideSettingPopup();

    void showDifficultyPopup();
    void OnDifficultyPopupClose();
    void showInProgressPopup();
    void OnInProgressPopupClose();
    /// Replaces the continue popup with the set-up popup.
    void NewGameInProgress();

    /// How every closing begins: the lock, the fading backdrop and the click. False while the lock is taken.
    bool BeginClosing();
    void OnBackgroundPressed();
    /// At once, whatever is moving.
    void CloseAllPopups();

    void UpdateDisplayName();
    void FeedbackButtonTap();

private:
    bool BeginOpening();
    Object& MakePopup(Ref<Object>& popup, const char* templateName);
    void AnimationCompleted() { isAnimComplete = true; }
    void UpdateInProgressPopup();
    void DismissDifficultyPopup() { Dismiss(difficultyPanel); }
    void DismissInProgressPopup() { Dismiss(inProgressPanel); }
    void Dismiss(const Ref<Object>& popup);
    void FinishClosing();
};

}  // namespace quillory
