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
    // The row's two looks: "ac" while it is selected, "dc" while it is not.
    Ref<Object> activeState, deactiveState;
    Ref<Text> acNumber, dcNumber;
    Ref<Object> ac42, ac72, ac143, ac288, ac550;
    Ref<Object> dc42, dc72, dc143, dc288, dc550;
    Ref<Object> acRotationON, acRotationOFF, dcRotationON, dcRotationOFF;

    /// They come worded for a game without rotation and without the timer.
    Ref<Text> rotation, timer;
    Ref<Slider> slider;

    void UpdateFields(int number, QLPuzzleType type, bool isRotate, bool isTimer, float progress);
};

}  // namespace quillory
