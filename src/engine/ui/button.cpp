/*
 * Turns pointer events into presses and taps, and keeps the looks and toggle groups in step with
 * them. A tap reaches OnTapped only if neither the control nor a canvas group on or above it
 * forbids it. Looks and toggle values are announced only when they change.
 */
#include "engine/ui/button.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine {

bool Control::Interactable() const {
    for (const Object* each = &Owner(); each; each = each->Parent()) {
        if (each->parts.group && !each->parts.group->interactable) return false;
    }
    return interactable;
}

void Control::SetInteractable(bool on) {
    interactable = on;
    ShowLook();
}

void Control::OnPointerDown(const Pointer& /*pointer*/) {
    SetPressed(Interactable());
}

void Control::OnPointerUp(const Pointer& /*pointer*/) {
    SetPressed(false);
}

void Control::OnPointerClick(const Pointer& /*pointer*/) {
    if (Interactable()) OnTapped();
}

void Control::SetPressed(bool down) {
    pressed = down;
    ShowLook();
}

void Control::ShowLook() {
    Look look = pressed ? Look::Pressed : Look::Normal;
    // Disabled wins over pressed.
    if (!interactable) look = Look::Disabled;
    if (std::exchange(shown, look) != look) onLook.Raise(look);
}

void Toggle::OnTapped() {
    // In a group, the toggle that is on ignores the tap, so a tap cannot leave the group with none
    // on.
    if (!on || !group) SetOn(!on);
}

void Toggle::SetOn(bool value) {
    if (on == value) return;
    // The looks are updated and the other members turned off before this toggle's own change is
    // announced.
    SetOnSilently(value);
    onValueChanged.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
    if (std::exchange(on, value) == value) return;
    onShown.Raise(value);
    if (!value || !group) return;
    // Goes through a copy, as the handlers that SetOn calls may add members. Turning a member off
    // returns above, so this does not recurse further.
    for (const Ref<Toggle>& other : std::vector(group->members)) {
        if (other && other.Get() != this) other->SetOn(false);
    }
}

void ToggleGroup::Add(Toggle& toggle) {
    toggle.group = this;
    members.emplace_back(toggle);
}

}  // namespace engine
