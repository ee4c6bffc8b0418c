/// Which parts of the display differ between two lists of quads.
#pragma once

#include <span>
#include <vector>

#include "platform/display.h"

namespace engine {

/// A few areas that do not overlap and together hold every pixel that differs; none when the lists are equal.
std::vector<platform::Area> ChangedAreas(std::span<const platform::Quad> before,
                                         std::span<const platform::Quad> after);

}  // namespace engine
