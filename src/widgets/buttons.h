/// Small components that switch objects on and off under a finger.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"

namespace quillory {

/// A tap makes `target` active or inactive.
class ButtonActivation : public Component, public PressHandler {
public:
    Ref<Object> target;
    bool state = true;

    void OnPointerClick(const Pointer& pointer) override;
};

/// `target` has `state` while the pointer is over this object, and the opposite once it leaves.
class ChangeStateOnMouseOver : public Component, public HoverHandler {
public:
    Ref<Object> target;
    bool state = false;

    void OnPointerEnter() override { target->SetActive(state); }
    void OnPointerExit() override { target->SetActive(!state); }
};

/// A button whose looks are separate objects.
class QLCustomButton : public Component, public PressHandler {
public:
    Ref<Object> hoverState, normalState, pressedState;
    Event<> onPress;

    void CloseApp() { Quit(); }

    void Start() override { ShowPressed(false); }
    void OnPointerDown(const Pointer& /*pointer*/) override { ShowPressed(true); }
    void OnPointerUp(const Pointer& /*pointer*/) override { ShowPressed(false); }
    void OnPointerClick(const Pointer& /*pointer*/) override { onPress.Raise(); }

private:
    void ShowPressed(bool pressed);
};

/// A menu entry that lights up under a finger. Only the message "OnPress" makes it raise `onClick`.
class MenuButton : public Component, public PressHandler {
public:
    MenuButton() { Accept("OnPress", &MenuButton::OnPress); }

    Ref<Object> highlight, WhiteFont, WhiteIcon, BlueFont, BlueIcon;
    Event<> onClick;

    void OnPress(bool isPressed);

    void OnPointerDown(const Pointer& /*pointer*/) override { ShowPressed(true); }
    void OnPointerUp(const Pointer& /*pointer*/) override { ShowPressed(false); }

private:
    void ShowPressed(bool pressed);
    void OnPressAfterDelay() { onClick.Raise(); }
};

}  // namespace quillory
