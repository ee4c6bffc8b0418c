/// Turns a picture for as long as something is being waited for.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class ActivityIndicatorAnimation : public Component {
public:
    Ref<Object> _image;
    /// Degrees a step at full speed; negative is clockwise.
    float indicatorRotationAngle = -30;

    void OnEnable() override { StartTask(&ActivityIndicatorAnimation::RotateImage); }
    void OnDisable() override { StopTask(&ActivityIndicatorAnimation::RotateImage); }

private:
    Task RotateImage();
};

}  // namespace quillory
