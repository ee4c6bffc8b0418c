/*
 * Runs one pulse as a chain of two tweens, up to glowMax and back to glowNormalValue, both fed
 * through changeGlow. The chain ends in OnGlowReset, which removes the component unless a fade is
 * to follow; OnAlphaComplete then does the removing.
 */
#include "puzzle_screens/glow_effect.h"

namespace quillory {

void GlowEffect::Glow() {
    Tween()
        .Value(glowNormalValue, glowMax, glowTime, &GlowEffect::changeGlow)
        .Ease(Ease::ExpoOut)
        .Then(&GlowEffect::OnGlowComplete);
}

void GlowEffect::changeGlow(float v) {
    // Maps grey levels to glow strength: 0.5 gives 0, 0.65 gives 0.3 and 1 gives 1.
    glowMaterial->SetGlow(Clamp01(2 * v - 1));
}

void GlowEffect::OnGlowComplete() {
    Tween()
        .Value(glowMax, glowNormalValue, glowResetTime, &GlowEffect::changeGlow)
        .Ease(Ease::ExpoOut)
        .Then(&GlowEffect::OnGlowReset);
}

void GlowEffect::OnGlowReset() {
    glowMaterial->SetGlow(0);
    if (!fadeOutAfterGlow) Remove();
}

/// A piece that is put away mid-pulse must not come back glowing.
void GlowEffect::OnDisable() {
    if (glowMaterial) glowMaterial->SetGlow(0);
}

void GlowEffect::SetCallBack(Object& object, std::string name) {
    reciever = object;
    methodName = std::move(name);
}

void GlowEffect::OnAlphaComplete() {
    if (reciever) reciever->SendMessage(methodName);
    Remove();
}

}  // namespace quillory
