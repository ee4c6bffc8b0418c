/*
 * Derives each pattern from a hash of whole coordinates and a seed, without stored state, so equal
 * input gives equal output. Noise blends slopes hashed at the four corners around a point, Clouds
 * sums layers of Noise, and CellAt measures distances to hashed points.
 */
#include "bake/backgrounds/noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bake {
namespace {

std::uint32_t Hash(int x, int y, int seed) {
    auto bits = static_cast<std::uint32_t>(x) * 0x8DA6B343u + static_cast<std::uint32_t>(y) * 0xD8163841u +
                static_cast<std::uint32_t>(seed) * 0xCB1AB31Fu;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return bits ^ bits >> 16;
}

/// Both parts lie between -1 and 1.
glm::vec2 ScatterPair(int x, int y, int seed) {
    const auto bits = Hash(x, y, seed);
    return glm::vec2(bits & 0xFFFF, bits >> 16) / 32767.5f - 1.0f;
}

// The cast rounds towards zero, so a negative fraction needs one less: -0.5 is cast to 0 and
// becomes -1.
int Floor(float value) {
    const int whole = static_cast<int>(value);
    return whole - (value < whole);
}

// The curve is level at both ends, so neighbouring squares meet without a crease.
float Ease(float from, float to, float t) {
    return from + (to - from) * t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float Scatter(int x, int y, int seed) {
    return ScatterPair(x, y, seed).x;
}

float Noise(glm::vec2 at, int seed) {
    const int left = Floor(at.x);
    const int top = Floor(at.y);
    const auto within = at - glm::vec2(left, top);
    const auto ramp = [&](int x, int y) {
        const auto slope = ScatterPair(left + x, top + y, seed);
        return slope.x * (within.x - x) + slope.y * (within.y - y);
    };
    return 2 * Ease(Ease(ramp(0, 0), ramp(1, 0), within.x), Ease(ramp(0, 1), ramp(1, 1), within.x), within.y);
}

float Clouds(glm::vec2 at, int layers, int seed) {
    float sum = 0;
    float strength = 0.7f;
    for (int layer = 0; layer < layers; ++layer) {
        sum += strength * Noise(at, seed * 16 + layer);
        // Turning each layer hides the square lattice.
        at = glm::vec2(1.6f * at.x - 1.2f * at.y, 1.2f * at.x + 1.6f * at.y) + 0.37f;
        strength *= 0.55f;
    }
    return sum;
}

Cell CellAt(glm::vec2 at, int seed) {
    const glm::ivec2 home(Floor(at.x), Floor(at.y));
    glm::ivec2 owner = home;
    float nearest = HUGE_VALF;
    float second = HUGE_VALF;
    for (int y = home.y - 1; y <= home.y + 1; ++y) {
        for (int x = home.x - 1; x <= home.x + 1; ++x) {
            // Each square's point stays between 0.05 and 0.95 of its width and height.
            const auto offset = glm::vec2(x, y) + 0.5f + 0.45f * ScatterPair(x, y, seed) - at;
            const float squared = offset.x * offset.x + offset.y * offset.y;
            if (squared < nearest) owner = {x, y};
            // Needs the old `nearest`: with 4 and 9 held, a new 1 must make `second` 4 before
            // `nearest` becomes 1.
            second = std::min(second, std::max(nearest, squared));
            nearest = std::min(nearest, squared);
        }
    }
    // Where two points are equally far the roots cancel, which puts the border at 0.
    return {.tone = Scatter(owner.x, owner.y, seed + 1), .depth = std::sqrt(second) - std::sqrt(nearest)};
}

}  // namespace bake
