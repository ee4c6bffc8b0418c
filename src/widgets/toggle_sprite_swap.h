/// An on/off switch that swaps the picture of its object's image, which must be added first.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"

namespace quillory {

class ToggleSpriteSwap : public Component, public PressHandler {
public:
    TexturePtr ToggleOn, ToggleOff;
    Ref<Image> CurrentImage;
    bool ToggleValue = false;
    /// Raised by a tap only.
    Event<> uponToggleOn, uponToggleOff;

    void SetToggleState(bool OnOff);

    void OnAttach() override { CurrentImage = Owner().Require<Image>(); }
    void OnPointerClick(const Pointer& pointer) override;
};

}  // namespace quillory
