/*
 * Passes a tap from a toggle to its group, which decides what is on. The group switches its
 * toggles, notes the chosen value and then raises updateView, so listeners find the new state in
 * place.
 */
#include "widgets/custom_toggle.h"

#include "core/sound_fx_manager.h"

namespace quillory {

void CustomToggle::Toggle(bool on) {
    toggleOn = on;
    activeState->SetActive(on);
    deactiveState->SetActive(!on || onlyHideActiveToShowDeactive);
}

void CustomToggle::Toggle() {
    PlayClick();
    Toggle(!toggleOn);
}

void CustomToggle::Start1() {  // NOLINT(bugprone-virtual-near-miss)
    Toggle(defaultValue);
    if (defaultValue) toggleGroup->UpdateGroup(*this);
}

void CustomToggle::OnPointerClick(const Pointer& /*pointer*/) {
    if (isDisabled) return;
    toggleGroup->UpdateGroup(*this);
    PlayClick();
}

// A lone toggle flips without a click of its own: the tap that flips it plays one.
void CustomToggleGroup::UpdateGroup(CustomToggle& toggle) {
    // A lone toggle leaves currentValue as it was; its state is in toggleOn.
    if (toggles.size() == 1) {
        toggles.front()->Toggle(!toggles.front()->toggleOn);
    } else {
        // All go off first, so the chosen one ends up on even if it was on before.
        for (const auto& each : toggles) each->Toggle(false);
        toggle.Toggle(true);
        currentValue = toggle.value;
    }
    updateView.Raise();
}

void CustomToggleGroup::UpdateGroup() {
    if (toggles.size() == 1) return toggles.front()->Toggle(!toggles.front()->toggleOn);
    // Toggles that share the value all go on, and none does when no value matches.
    for (const auto& each : toggles) each->Toggle(each->value == currentValue);
}

}  // namespace quillory
