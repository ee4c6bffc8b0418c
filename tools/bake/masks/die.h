/// The die that cuts a board: one curve for every edge, shared by the two pieces that meet along it.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "puzzle/board_dimensions.h"

namespace bake {

/// Picture pixels from the lower left, y upwards.
using Point = glm::dvec2;
using Polyline = std::vector<Point>;

/// The same piece count always gives the same shapes, whatever the device class.
class Die {
public:
    explicit Die(const quillory::BoardDimensions& board);

    /// Anticlockwise, with the lower left of the piece's mask as origin. The last point is the first again.
    Polyline Outline(int piece) const;

private:
    quillory::BoardDimensions board;
    /// [line][cell]: lines from the bottom with edges running right; lines from the left with edges running
    /// up.
    std::vector<std::vector<Polyline>> horizontalEdges;
    std::vector<std::vector<Polyline>> verticalEdges;
};

}  // namespace bake
