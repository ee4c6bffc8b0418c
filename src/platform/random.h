/// Uniform random numbers that are the same for the same seed.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    struct Generator;
    std::unique_ptr<Generator> generator;
};

}  // namespace platform
