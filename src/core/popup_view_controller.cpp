/*
 * Runs one popup from its texts to its answer. Either setup method arranges the buttons and hands
 * over to SlideIn, which stores the delegate, sets the texts and moves the panel to the middle. A
 * tap calls SlideOut, which moves it away and only then calls the matching On...Click method. That
 * passes the answer to QLPopupController, which runs the delegate and destroys the popup.
 */
#include "core/popup_view_controller.h"

#include "core/popup_controller.h"
#include "core/sound_fx_manager.h"
#include "engine/tween/animation.h"
#include "engine/ui/text.h"

namespace quillory {

namespace {

constexpr float SLIDE_IN_SECONDS = 0.25f;
constexpr float SLIDE_OUT_SECONDS = 0.5f;

}  // namespace

void QLPopupViewController::SetPopupView(Ref<IQLPopupViewDelegate> delegate, const std::string& title,
                                         const std::string& message, const std::string& btnTitle,
                                         bool isOptional, bool leftAlignment) {
    popupMessage->SetAlignment(leftAlignment ? anchor::LEFT : anchor::CENTRE);
    closeBtn->SetActive(isOptional);
    SlideIn(std::move(delegate), title, message, btnTitle);
}

void QLPopupViewController::SetPopupViewWithTwoButtons(Ref<IQLPopupViewDelegate> delegate,
                                                       const std::string& title, const std::string& message,
                                                       const std::string& btn1Title,
                                                       const std::string& btn2Title) {
    // SetPopupView leaves this button as the template has it, and BackButtonPressed reads its
    // active state to choose between Cancel and OK.
    cancelBtn->SetActive(true);
    cancelBtnText->SetText(btn2Title);
    cancelBtnTextPressed->SetText(btn2Title);
    okBtn->SetLocalX(PAIRED_OK_X);
    closeBtn->SetActive(false);
    SlideIn(std::move(delegate), title, message, btn1Title);
}

void QLPopupViewController::SlideIn(Ref<IQLPopupViewDelegate> delegate, const std::string& title,
                                    const std::string& message, const std::string& okTitle) {
    errorPopupDelegate = std::move(delegate);
    popupTitle->SetText(title);
    popupMessage->SetText(message);
    okBtnText->SetText(okTitle);
    okBtnTextPressed->SetText(okTitle);
    transparentBG->Owner().SetActive(true);
    Tween(*parent).MoveY(0, SLIDE_IN_SECONDS).Ease(Ease::ExpoOut).RealTime();
}

void QLPopupViewController::SlideOut(void (QLPopupViewController::*then)()) {
    // The first answer wins. A second tap during the half-second slide returns here, so the
    // delegate is not answered twice.
    if (std::exchange(answered, true)) return;
    PlayClick();
    transparentBG->PlayQueued(FADE_OUT_CLIP);
    // The handler runs at the end of the slide, not at the tap, so the delegate hears the answer
    // half a second late.
    Tween(*parent).MoveY(HIDDEN_Y, SLIDE_OUT_SECONDS).Ease(Ease::ExpoOut).RealTime().Then(then);
}

void QLPopupViewController::OnOkButtonClick() {
    // Deliver completes the popup, which destroys this component's object, so nothing may follow
    // the call. The same holds for the two methods below.
    QLPopupController::Instance()->Deliver(*this, &IQLPopupViewDelegate::OKButtonPressed);
}

void QLPopupViewController::OnCancelButtonClick() {
    QLPopupController::Instance()->Deliver(*this, &IQLPopupViewDelegate::CancelButtonPressed);
}

void QLPopupViewController::OnCloseButtonClick() {
    QLPopupController::Instance()->Deliver(*this, &IQLPopupViewDelegate::CloseButtonPressed);
}

}  // namespace quillory
