/// The winner panel's share buttons, which mail the finished picture and save it to the gallery.
#pragma once

#include <string>

#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class MenuButtonsCompletionScreen : public Component, public IQLPopupViewDelegate {
public:
    /// The others fold away to the height of `icon4`.
    Ref<Object> icon1, icon2, icon3, icon4;
    /// Local y when fanned out.
    float icon1position = 0, icon2position = 0, icon3position = 0;
    /// Seconds of travel.
    float time1 = 0.2f, time2 = 0.18f, time3 = 0.16f;
    Ease easeTypeOpen = Ease::Linear, easeTypeClose = Ease::Linear;

    MenuButtonsCompletionScreen();

    /// Every win starts folded and unsaved.
    void OnEnable() override;

    void OnClick();
    void icon3Animation();
    void emailClick();
    void downClick();
    /// The gallery's answer: "true" or "false", in any letter case.
    void HandleOnImageSave(const std::string& status);

    void OKButtonPressed() override;
    void CancelButtonPressed() override;
    void CloseButtonPressed() override { CancelButtonPressed(); }

private:
    /// Out to `outY`, or back in when the icons are out.
    void MoveIcon(Object& icon, float outY, float seconds);
    void ShowPopup(const char* message, const char* title);
    void SetPanelInteractive(bool on);

    /// The icons are out.
    bool backAnim = false;
    bool alreadyImageSaved = false;
    bool _photoLibPopup = false;
};

}  // namespace quillory
