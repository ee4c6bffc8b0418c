/*
 * Flips a switch on a tap, then raises the event of the state it has reached.
 */
#include "widgets/toggle_sprite_swap.h"

#include "core/sound_fx_manager.h"

namespace quillory {

void ToggleSpriteSwap::SetToggleState(bool OnOff) {
    ToggleValue = OnOff;
    CurrentImage->SetTexture(OnOff ? ToggleOn : ToggleOff);
}

void ToggleSpriteSwap::OnPointerClick(const Pointer& /*pointer*/) {
    // Comes first, as the event is chosen by the new value.
    SetToggleState(!ToggleValue);
    PlayClick();
    (ToggleValue ? uponToggleOn : uponToggleOff).Raise();
}

}  // namespace quillory
