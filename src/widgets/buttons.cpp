/*
 * Swaps the objects that make up a button's pressed and released looks, and raises a menu entry's
 * click a moment after its release.
 */
#include "widgets/buttons.h"

#include "core/extensions.h"

namespace quillory {

using QLExtensions::SetActiveSafe;

void ButtonActivation::OnPointerClick(const Pointer& /*pointer*/) {
    SetActiveSafe(target, state);
}

void QLCustomButton::ShowPressed(bool pressed) {
    SetActiveSafe(hoverState, pressed);
    SetActiveSafe(pressedState, pressed);
    SetActiveSafe(normalState, !pressed);
}

void MenuButton::ShowPressed(bool pressed) {
    for (const auto& part : {highlight, WhiteFont, WhiteIcon}) SetActiveSafe(part, pressed);
    for (const auto& part : {BlueFont, BlueIcon}) SetActiveSafe(part, !pressed);
}

void MenuButton::OnPress(bool isPressed) {
    constexpr double CLICK_DELAY_SECONDS = 0.1271721;
    ShowPressed(isPressed);
    // Only a release leads to onClick, about 0.13 s later, so the normal look is back before
    // anything reacts.
    if (!isPressed) Invoke(&MenuButton::OnPressAfterDelay, CLICK_DELAY_SECONDS);
}

}  // namespace quillory
