/// One row of the continue-puzzle popup. It is never stored.
#pragma once

#include "core/model/puzzle_type.h"

namespace quillory {

struct QLInProgressModel {
    /// Counts the rows from 1.
    int Number = 0;
    QLDataModel::QLPuzzleType Type = QLDataModel::QLPuzzleType::x42;
    bool Rotation = false;
    bool Timer = false;
    /// From 0 to 1.
    float Progress = 0;
};

}  // namespace quillory
