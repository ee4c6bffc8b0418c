/// The settings panel: the two sound switches, the contact button and the state of its connect button.
#pragma once

#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/ui/button.h"

namespace quillory {

class QLMainMenuHudController;
class ToggleSpriteSwap;

class QLSettingScreenController : public Component, public IQLPopupViewDelegate {
public:
    QLSettingScreenController();

    Ref<ToggleSpriteSwap> musicButton, soundButton;
    Ref<QLMainMenuHudController> menuController;
    /// The social-connect button.
    Ref<Button> button;

    void OnEnable() override;
    void Start() override;

    void SetActiveFBButton(bool active) { button->SetInteractable(active); }
    void ToggleMusicOn();
    void ToggleMusicOff();
    void ToggleSFXOn();
    void ToggleSFXOff();
    void OnContactUsPressed();
    void OnCloseButtonPressed();

private:
    void DismissSettingPopup();
};

}  // namespace quillory
