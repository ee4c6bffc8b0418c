/// The random tests run briefly unless the environment asks for more.
#pragma once

#include <cstdlib>
#include <string>

namespace support {

inline int NumberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

/// Runs with the same seed play the same game.
inline int FirstSeed() {
    return NumberFromEnvironment("QUILLORY_SEED", 1);
}

}  // namespace support
