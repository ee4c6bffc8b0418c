/*
 * Draws from one seeded 64-bit Mersenne Twister, so results depend on the order of calls as well
 * as the seed.
 */
#include "platform/random.h"

#include <random>

namespace platform {

struct Random::Generator {
    std::mt19937_64 bits;
};

Random::Random(std::uint64_t seed) : generator(std::make_unique<Generator>(std::mt19937_64(seed))) {}

// Defined here because unique_ptr needs the complete Generator to delete it.
Random::~Random() = default;

int Random::Range(int min, int max) {
    // The distribution includes both ends, hence max - 1. An empty range draws nothing, leaving
    // the sequence where it was.
    return min < max ? std::uniform_int_distribution(min, max - 1)(generator->bits) : min;
}

float Random::Range(float min, float max) {
    // Written as a negation so that NaN also returns `min`.
    if (!(min < max)) return min;
    const float value = std::uniform_real_distribution(min, max)(generator->bits);
    // Rounding can reach the excluded end.
    return value < max ? value : min;
}

}  // namespace platform
