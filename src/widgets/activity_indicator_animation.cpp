/*
 * Adds a slice of a step to the picture's angle on every frame.
 */
#include "widgets/activity_indicator_animation.h"

#include <cmath>

namespace quillory {

Task ActivityIndicatorAnimation::RotateImage() {
    constexpr float STEPS_A_SECOND = 2.04f;
    for (;;) {
        // At -30 this makes 61.2 degrees a second; a frame longer than 0.49 s still turns by one
        // step.
        const float turn = indicatorRotationAngle * Clamp01(Time().delta * STEPS_A_SECOND);
        _image->SetRotation(std::fmod(_image->Rotation() + turn, 360.0f));
        co_await NextFrame();
    }
}

}  // namespace quillory
