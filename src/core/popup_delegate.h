/// How a screen hears the answer to a message popup that it showed.
#pragma once

namespace quillory {

/// What every answer handler does before it acts: QLPopupController::PopupComplete. The popup has played the
/// click already, at the tap, so a handler plays none of its own.
void AnswerPopup();

namespace QLNetworkPlugin {

/// An answer that is not overridden only dismisses the popup.
class IQLPopupViewDelegate {
public:
    virtual ~IQLPopupViewDelegate() = default;

    virtual void OKButtonPressed() { AnswerPopup(); }
    virtual void CloseButtonPressed() { AnswerPopup(); }
    virtual void CancelButtonPressed() { AnswerPopup(); }
};

}  // namespace QLNetworkPlugin
}  // namespace quillory
