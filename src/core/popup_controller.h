/// The one message popup of the game. Popups queue by priority, and belong to the scene in which they were
/// shown.
#pragma once

#include <string>
#include <vector>

#include "core/popup_delegate.h"
#include "core/scene_survivor.h"

namespace quillory {

class QLPopupViewController;

class QLPopupController : public SceneSurvivor<QLPopupController> {
public:
    static constexpr const char* POPUP_TEMPLATE = "General - Popup";

    /// An optional popup has a close cross.
    void ShowSingleButtonPopup(Ref<IQLPopupViewDelegate> delegate, const std::string& message,
                               const std::string& title, const std::string& btnTitle, bool isOptional = false,
                               bool isHighPriority = true, bool leftAlignment = false);
    /// The first button answers OK and the second Cancel.
    void ShowTwoButtonPopup(Ref<IQLPopupViewDelegate> delegate, const std::string& message,
                            const std::string& title, const std::string& btn1Title,
                            const std::string& btn2Title, bool isHighPriority = true);

    /// Destroys the popup whose answer is being handled, or else the front one, and shows the next.
    void PopupComplete();
    /// Forgets every popup, ahead of a change of scene that destroys them.
    void ClearQueue();
    /// Answers the front high-priority popup with Cancel if it has that button, or else OK. False when there
    /// is none.
    bool BackButtonPressed();
    /// Whether a popup is on screen, from its Show call to its PopupComplete.
    bool IsShowingAny() const;

    /// For a popup that has slid out: runs its delegate's handler and sees to it that the popup completes.
    void Deliver(QLPopupViewController& popup, void (IQLPopupViewDelegate::*answer)());

private:
    using Queue = std::vector<Ref<Object>>;

    void HandlePopupQueue(Object& popup, bool isHighPriority);
    void ForgetDestroyed();
    void Complete(Object& popup);

    /// Front first.
    Queue highPriorityPopup, lowPriorityPopup;
    /// A high-priority popup has come up over a low-priority one. It stays set.
    bool isLowPriorityPopupInDisplay = false;
    Ref<Object> answering;
};

}  // namespace quillory
