/// Surfaces to lay a jigsaw on. Each says how much lighter or darker than its plain colour it is at a
/// pixel: 0.1 is a tenth lighter. They stay faint, so that nothing competes with the pieces.
#pragma once

#include <glm/vec2.hpp>

namespace bake {

using Material = float (*)(glm::vec2 pixel, int seed);

float Felt(glm::vec2 pixel, int seed);
float Linen(glm::vec2 pixel, int seed);
float Paper(glm::vec2 pixel, int seed);
float Cork(glm::vec2 pixel, int seed);
float Leather(glm::vec2 pixel, int seed);
float Slate(glm::vec2 pixel, int seed);
float Marble(glm::vec2 pixel, int seed);
float Wood(glm::vec2 pixel, int seed);

}  // namespace bake
