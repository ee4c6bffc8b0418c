/// One row of the continue popup: a saved game's piece count, options and progress.
#pragma once

#include "core/model/puzzle_type.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace quillory {

class QLInprogressCell : public Component {
public:
    /// What a row has twice: once for while it is selected, and once for while it is not.
    struct Look {
        Ref<Object> object;
        Ref<Text> number;
        /// In the order of PUZZLE_TYPES.
        std::array<Ref<Object>, PUZZLE_TYPES.size()> badges;
        Ref<Object> rotationON, rotationOFF;
    };

    Look activeState, deactiveState;
    /// They come worded for a game without rotation and without the timer.
    Ref<Text> rotation, timer;
    Ref<Slider> slider;

    void UpdateFields(int number, QLPuzzleType type, bool isRotate, bool isTimer, float progress);
};

}  // namespace quillory
