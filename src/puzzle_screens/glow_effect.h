/// One brightening pulse on a piece. It removes itself at its end; several may run at once.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace quillory {

class GlowEffect : public Component {
public:
    /// The image that glows.
    Ref<Image> glowMaterial;
    /// Grey levels: 0.5 leaves the image as it is, and 1 doubles its brightness.
    float glowMax = 0.65f;
    float glowNormalValue = 0.5f;
    float glowTime = 0.15f;
    float glowResetTime = 0.2f;
    /// The component then stays after the pulse, for a fade.
    bool fadeOutAfterGlow = false;

    void Glow();
    void changeGlow(float v);
    void OnDisable() override;

    /// The fade's steps, and whom its end tells.
    void SetCallBack(Object& object, std::string name);
    void changeAlpha(float a) { glowMaterial->SetAlpha(a); }
    void OnAlphaComplete();

private:
    void OnGlowComplete();
    void OnGlowReset();

    Ref<Object> reciever;
    std::string methodName;
};

}  // namespace quillory
