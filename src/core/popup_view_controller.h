/// One message popup: it fills in its texts, slides in, and slides out with the first answer that it gets.
#pragma once

#include <string>

#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/engine.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

namespace quillory {

class QLPopupViewController : public Component {
public:
    /// Where the template puts the panel, and where it goes back to.
    static constexpr float HIDDEN_Y = -1536;
    /// With two buttons, OK moves here from the middle.
    static constexpr float PAIRED_OK_X = -200;
    /// The backdrop's clip that fades it out, given by its builder; the menu hub's backdrop has it too.
    static constexpr const char* FADE_OUT_CLIP = "UIFadeOut";

    Ref<Text> popupTitle, popupMessage;
    Ref<Text> okBtnText, okBtnTextPressed, cancelBtnText, cancelBtnTextPressed;
    Ref<Object> okBtn, cancelBtn, closeBtn;
    /// The panel that slides.
    Ref<Object> parent;
    Ref<Animation> transparentBG;
    Ref<IQLPopupViewDelegate> errorPopupDelegate;

    void SetPopupView(Ref<IQLPopupViewDelegate> delegate, const std::string& title,
                      const std::string& message, const std::string& btnTitle, bool isOptional,
                      bool leftAlignment);
    void SetPopupViewWithTwoButtons(Ref<IQLPopupViewDelegate> delegate, const std::string& title,
                                    const std::string& message, const std::string& btn1Title,
                                    const std::string& btn2Title);

    void OKButtonTap() { SlideOut(&QLPopupViewController::OnOkButtonClick); }
    void CancelButtonTap() { SlideOut(&QLPopupViewController::OnCancelButtonClick); }
    void CloseButtonTap() { SlideOut(&QLPopupViewController::OnCloseButtonClick); }

private:
    void SlideIn(Ref<IQLPopupViewDelegate> delegate, const std::string& title, const std::string& message,
                 const std::string& okTitle);
    void SlideOut(void (QLPopupViewController::*then)());

    void OnOkButtonClick();
    void OnCancelButtonClick();
    void OnCloseButtonClick();

    bool answered = false;
};

}  // namespace quillory
