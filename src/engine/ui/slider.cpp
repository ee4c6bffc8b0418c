/*
 * Shows the value through the fill's right anchor: 0.25 covers a quarter of the parent's width.
 */
#include "engine/ui/slider.h"

#include "engine/scene/object.h"

namespace engine {

Slider::Slider(Object& fill) : fill(fill) {
    fill.Stretch();
    SetValue(0);
}

void Slider::SetValue(float newValue) {
    // Comparisons with NaN are false, so it ends as 0.
    value = newValue > 0 ? Clamp01(newValue) : 0;
    fill->SetAnchors(anchor::BOTTOM_LEFT, {value, 1});
}

}  // namespace engine
