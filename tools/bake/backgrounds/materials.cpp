/// The numbers here were chosen by eye. A divisor of a position is the size of a feature in pixels; a
/// factor before a named layer is its strength.
#include "bake/backgrounds/materials.h"

#include <glm/glm.hpp>

#include "bake/backgrounds/noise.h"

namespace bake {
namespace {

using glm::smoothstep;
using glm::vec2;

// Shifts a point by two noise fields, so that straight features sampled there bend. The second
// seed keeps the x and y shifts unrelated; with one seed every shift would lie on the same
// diagonal.
vec2 Warped(vec2 pixel, float size, float distance, int seed) {
    return pixel + distance * vec2(Noise(pixel / size, seed), Noise(pixel / size, seed + 50));
}

/// Short, slightly curled hairs that lie in every direction.
float Fibres(vec2 pixel, float length, int seed) {
    // Unit vectors 45 degrees apart, from 15 to 150 degrees; a hair looks the same from either
    // end, so half a turn is enough.
    constexpr vec2 DIRECTIONS[] = {{0.97f, 0.26f}, {0.5f, 0.87f}, {-0.26f, 0.97f}, {-0.87f, 0.5f}};
    const auto curled = Warped(pixel, 2 * length, 0.4f * length, seed);
    float sum = 0;
    for (const auto along : DIRECTIONS) {
        const vec2 turned(glm::dot(curled, along), glm::dot(curled, vec2(-along.y, along.x)));
        const float strand = Noise(turned / vec2(length, 2.1f), ++seed);
        // Squares the strength but keeps the sign: 0.5 becomes 0.25 and 0.1 only 0.01, so strong
        // strands stand out from a quiet ground.
        sum += strand * std::abs(strand);
    }
    return sum;
}

/// Threads that run along x, each of its own shade, thickening here and there.
float Threads(vec2 inThreads, int seed) {
    const int thread = static_cast<int>(std::floor(inThreads.y));
    const float slubs = Noise({inThreads.x / 22, thread * 1.618f + 0.3f}, seed);
    // 1 along the middle of a thread and -1 at both edges, which makes it look round.
    const float roundness = 1 - 2 * std::abs(2 * glm::fract(inThreads.y) - 1);
    return 0.35f * Scatter(thread, 0, seed) + slubs + 0.5f * roundness;
}

/// A plank is a slice through a trunk, a little askew to its pith, which draws the rings out into arches.
float GrowthRings(vec2 onPlank, int plank) {
    const float wobble =
        22 * Noise(onPlank / vec2(900, 210), plank) + 2.5f * Noise(onPlank / vec2(130, 18), plank + 1);
    const float fromPith = onPlank.y + 150 * Scatter(0, 0, plank) + wobble;
    // This distance changes along the plank, so a ring of constant radius drifts sideways instead
    // of running parallel to the edges.
    const float abovePith = 150 + 0.045f * onPlank.x * (Scatter(1, 0, plank) < 0 ? -1 : 1) +
                            26 * Noise({onPlank.x / 1100, 0.5f}, plank + 2);
    const float radius = glm::length(vec2(fromPith, abovePith));
    const float years = radius / 9.5f + 1.3f * Noise({radius / 52, 0.5f}, plank + 3);
    const float season = glm::fract(years);
    // Rises slowly through the year and drops quickly at its end: 0 up to 0.2, 1 at 0.86, 0 again
    // at 1. Both ends are 0, so neighbouring rings meet without a jump.
    const float lateWood = smoothstep(0.2f, 0.86f, season) * (1 - smoothstep(0.86f, 1.0f, season));
    return lateWood * (1 + 0.4f * Scatter(static_cast<int>(std::floor(years)), 2, plank));
}

}  // namespace

float Felt(vec2 pixel, int seed) {
    const float wear = Clouds(pixel / 320.0f, 3, seed);
    const float tufts = Clouds(pixel / 9.0f, 2, seed + 1);
    return 0.016f * wear + 0.028f * tufts + 0.075f * Fibres(pixel, 11, seed);
}

float Linen(vec2 pixel, int seed) {
    constexpr float THREAD_WIDTH = 4.6f;
    const auto inThreads = Warped(pixel, 130, 1.8f, seed) / THREAD_WIDTH;
    const glm::ivec2 crossing = glm::floor(inThreads);
    // Even crossings show mostly the thread along x, odd ones the thread along y, like a
    // chequerboard of over and under.
    const float weftShare = (crossing.x + crossing.y) % 2 == 0 ? 0.72f : 0.28f;
    const float weave =
        glm::mix(Threads({inThreads.y, inThreads.x}, seed + 1), Threads(inThreads, seed + 2), weftShare);
    return 0.075f * weave + 0.012f * Clouds(pixel / 380.0f, 2, seed);
}

float Paper(vec2 pixel, int seed) {
    const float pulp = Clouds(pixel / 70.0f, 5, seed);
    const float flecks = smoothstep(0.8f, 1.1f, Noise(Warped(pixel, 23, 7, seed) / 5.0f, seed + 1));
    return 0.018f * pulp + 0.035f * Fibres(pixel, 17, seed) - 0.1f * flecks;
}

float Cork(vec2 pixel, int seed) {
    const auto crumbled = Warped(pixel, 8, 3.5f, seed);
    const auto chip = CellAt(crumbled / vec2(21, 14), seed);
    const auto crumb = CellAt(crumbled / 6.5f, seed + 2);
    // Depth is 0 on a chip's border, so the dark gaps follow the borders; the noise closes them in
    // places.
    const float gaps =
        (1 - smoothstep(0.0f, 0.22f, chip.depth)) * smoothstep(-0.1f, 0.7f, Noise(pixel / 13.0f, seed + 4));
    return 0.05f * chip.tone + 0.045f * crumb.tone - 0.17f * gaps + 0.016f * Clouds(pixel / 200.0f, 2, seed);
}

float Leather(vec2 pixel, int seed) {
    const auto stretched = Warped(pixel, 19, 3, seed);
    const auto height = [&](vec2 at) {
        return smoothstep(-0.1f, 0.5f, CellAt(at / vec2(12, 10), seed).depth);
    };
    const float pebble = height(stretched);
    // The height a little further along both axes, less the height here: slopes that rise that way
    // get lighter and those that fall get darker, as if lit from one side.
    const float sheen = height(stretched + 1.2f) - pebble;
    return 0.035f * (pebble - 0.6f) + 0.06f * sheen + 0.035f * Clouds(pixel / 420.0f, 4, seed);
}

float Slate(vec2 pixel, int seed) {
    const auto height = [&](vec2 at) {
        const float sheets = 5 * Clouds(vec2(at.x / 1300, (at.y + 0.2f * at.x) / 380), 7, seed);
        // Flat for four fifths of each sheet, then a ramp to the next: 2.5 gives 2, 2.9 gives 2.5
        // and 3 gives 3.
        return std::floor(sheets) + smoothstep(0.8f, 1.0f, glm::fract(sheets));
    };
    const float here = height(pixel);
    const float ledges = height(pixel + vec2(1, 2)) - here;
    return 0.012f * here + 0.09f * ledges + 0.035f * Clouds(pixel / 5.0f, 2, seed + 1);
}

float Marble(vec2 pixel, int seed) {
    const float folds = Clouds(pixel / 700.0f, 7, seed);
    const auto veins = [&](float spacing, float width, int set) {
        const float layer = (pixel.y + 0.7f * pixel.x) / spacing + folds * 330 / spacing;
        // A vein runs where this noise passes through 0. It is strongest there and half as strong
        // where `away` equals `width`.
        const float away = std::abs(Noise({layer, (pixel.x - pixel.y) / (9 * spacing)}, seed + set));
        return width / (width + away) * smoothstep(-0.6f, 0.7f, Noise(pixel / 450.0f, seed + set + 5));
    };
    return 0.02f * Clouds(pixel / 160.0f, 5, seed + 1) - 0.15f * veins(520, 0.04f, 1) -
           0.07f * veins(170, 0.06f, 2);
}

float Wood(vec2 pixel, int seed) {
    constexpr float PLANK_WIDTH = 384;
    constexpr float HALF_LENGTH = 1400;
    const float inPlanks = pixel.y / PLANK_WIDTH + 0.5f;
    // Planks are 10 seeds apart, since each uses its own seed and the next seven. The cast rounds
    // down only while the position is not negative.
    const int plank = seed * 100 + static_cast<int>(inPlanks) * 10;
    const vec2 onPlank(pixel.x - HALF_LENGTH, (glm::fract(inPlanks) - 0.5f) * PLANK_WIDTH);

    const float rings = GrowthRings(onPlank, plank);
    // The same noise as the broad wobble in GrowthRings, so streaks and pores bend along with the
    // rings.
    const vec2 withGrain(onPlank.x, onPlank.y + 9 * Noise(onPlank / vec2(900, 210), plank));
    const float bands = Noise(withGrain / vec2(1500, 110), plank + 4);
    const float streaks =
        Noise(withGrain / vec2(420, 9), plank + 5) + Noise(withGrain / vec2(110, 2.6f), plank + 6);
    const float pores =
        smoothstep(0.3f, 0.9f, Noise(withGrain / vec2(26, 1.7f), plank + 7)) * (0.35f + rings);
    const float joint = 1 - smoothstep(0.4f, 2.6f, PLANK_WIDTH / 2 - std::abs(onPlank.y));
    return 0.03f * Scatter(3, 0, plank) + 0.035f * bands + 0.024f * streaks - 0.055f * (rings - 0.4f) -
           0.075f * pores - 0.15f * joint;
}

}  // namespace bake
