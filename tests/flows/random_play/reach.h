/// What a finger could touch at this moment.
#pragma once

#include <vector>

#include "support/player.h"

namespace support {

struct Target {
    engine::Object* object;
    /// In the driver's pixels.
    Vec2 point;
};

/// The objects that take taps, and those that take drags, each with a point at which nothing covers it.
std::vector<Target> TappableTargets();
std::vector<Target> DraggableTargets();

}  // namespace support
