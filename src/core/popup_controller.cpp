/*
 * Queues message popups in a high-priority and a low-priority list, and decides which are active.
 * A Show call builds a popup from the template, fills it in and queues it. Once the popup has slid
 * out, Deliver runs the delegate's handler, and Complete destroys the popup and wakes the next,
 * high priority first. The lists hold references that turn null when a popup is destroyed, so they
 * are purged before they are counted or their front is used.
 */
#include "core/popup_controller.h"

#include <algorithm>

#include "core/popup_view_controller.h"
#include "engine/render/texture.h"

namespace quillory {

void AnswerPopup() {
    QLPopupController::Instance()->PopupComplete();
}

void QLPopupController::ShowSingleButtonPopup(Ref<IQLPopupViewDelegate> delegate, const std::string& message,
                                              const std::string& title, const std::string& btnTitle,
                                              bool isOptional, bool isHighPriority, bool leftAlignment) {
    Object& popup = Instantiate(POPUP_TEMPLATE);
    popup.Require<QLPopupViewController>().SetPopupView(std::move(delegate), title, message, btnTitle,
                                                        isOptional, leftAlignment);
    HandlePopupQueue(popup, isHighPriority);
}

void QLPopupController::ShowTwoButtonPopup(Ref<IQLPopupViewDelegate> delegate, const std::string& message,
                                           const std::string& title, const std::string& btn1Title,
                                           const std::string& btn2Title, bool isHighPriority) {
    Object& popup = Instantiate(POPUP_TEMPLATE);
    popup.Require<QLPopupViewController>().SetPopupViewWithTwoButtons(std::move(delegate), title, message,
                                                                      btn1Title, btn2Title);
    HandlePopupQueue(popup, isHighPriority);
}

void QLPopupController::HandlePopupQueue(Object& popup, bool isHighPriority) {
    ForgetDestroyed();
    // Taken before the new popup joins its list, so the first high-priority one finds anyHigh
    // false and stays active.
    const bool anyHigh = !highPriorityPopup.empty(), anyLow = !lowPriorityPopup.empty();
    if (anyHigh && (isHighPriority || anyLow)) popup.SetActive(false);
    // The low-priority popup underneath is not hidden, which Complete has to know later.
    if (isHighPriority && !anyHigh && anyLow) isLowPriorityPopupInDisplay = true;
    (isHighPriority ? highPriorityPopup : lowPriorityPopup).emplace_back(popup);
}

void QLPopupController::ForgetDestroyed() {
    std::erase(highPriorityPopup, nullptr);
    std::erase(lowPriorityPopup, nullptr);
}

void QLPopupController::Deliver(QLPopupViewController& popup, void (IQLPopupViewDelegate::*answer)()) {
    // Set before the handler runs, so that its AnswerPopup call completes this popup and not
    // whichever is at the front.
    answering = popup.Owner();
    if (auto* delegate = popup.errorPopupDelegate.Get()) Guarded([&] { (delegate->*answer)(); });
    // The reference is null if the handler has already completed the popup. This covers a handler
    // that did not, and a delegate that is gone.
    if (answering) Complete(*answering);
}

void QLPopupController::PopupComplete() {
    ForgetDestroyed();
    // Used when no answer is being handled: the front high-priority popup goes, or else the front
    // low-priority one. With both lists empty nothing happens.
    const Queue& queue = highPriorityPopup.empty() ? lowPriorityPopup : highPriorityPopup;
    if (answering) {
        Complete(*answering);
    } else if (!queue.empty()) {
        Complete(*queue.front());
    }
}

void QLPopupController::Complete(Object& popup) {
    const bool wasHigh = std::erase(highPriorityPopup, Ref<Object>(popup)) > 0;
    popup.Destroy();
    // Only the high list was erased from by hand. A low-priority popup leaves its list here, as a
    // reference that has become null.
    ForgetDestroyed();
    if (!highPriorityPopup.empty()) {
        highPriorityPopup.front()->SetActive(true);
    } else if (!lowPriorityPopup.empty() && !(wasHigh && isLowPriorityPopupInDisplay)) {
        lowPriorityPopup.front()->SetActive(true);
    }
    UnloadUnusedAssets();
}

bool QLPopupController::IsShowingAny() const {
    // One that waits hidden covers nothing; the front one of its list does.
    const auto shown = [](const Ref<Object>& popup) { return popup && popup->ActiveInHierarchy(); };
    return std::ranges::any_of(highPriorityPopup, shown) || std::ranges::any_of(lowPriorityPopup, shown);
}

void QLPopupController::ClearQueue() {
    // Only the references go; the popups themselves are not destroyed here.
    highPriorityPopup.clear();
    lowPriorityPopup.clear();
}

bool QLPopupController::BackButtonPressed() {
    ForgetDestroyed();
    // A low-priority popup alone does not take the press, which is left to the caller.
    if (highPriorityPopup.empty()) return false;
    auto& popup = highPriorityPopup.front()->Require<QLPopupViewController>();
    // Both taps go through SlideOut, so a second press during the slide has no effect, yet still
    // counts as handled.
    if (popup.cancelBtn->ActiveSelf()) {
        popup.CancelButtonTap();
    } else {
        popup.OKButtonTap();
    }
    return true;
}

}  // namespace quillory
