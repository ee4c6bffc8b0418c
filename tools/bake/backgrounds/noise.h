/// Repeatable noise, the raw stuff of the generated surfaces. Each seed gives an unrelated pattern.
#pragma once

#include <glm/vec2.hpp>

namespace bake {

/// An unrelated value from -1 to 1 for each pair of whole numbers.
float Scatter(int x, int y, int seed);

/// Smooth hills about one unit apart, roughly from -1 to 1.
float Noise(glm::vec2 at, int seed);

/// Noise with `layers` - 1 ever finer and fainter copies on top.
float Clouds(glm::vec2 at, int layers, int seed);

/// The plane broken into irregular cells about one unit wide.
struct Cell {
    /// From -1 to 1, the same all over the cell.
    float tone;
    /// 0 on the cell's border, growing inwards.
    float depth;
};
Cell CellAt(glm::vec2 at, int seed);

}  // namespace bake
