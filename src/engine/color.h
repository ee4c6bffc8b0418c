/// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>

#include "platform/bitmap.h"

namespace engine {

// Does colour arithmetic in floats and turns the result into bytes only at the end, in ToPixel.
// Tinting and blending treat alpha like the other channels and do not clamp.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb) {
        // 0xFF8000 gives 1, 128 / 255 and 0; alpha keeps its default of 1.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0)};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // At 0 this is the colour itself and at 1 it is `to`; a t outside that range overshoots.
    constexpr Color Towards(Color to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr Color operator*(Color by) const { return {r * by.r, g * by.g, b * by.b, a * by.a}; }
    bool operator==(const Color&) const = default;

    static constexpr std::uint8_t ToByte(float channel) {
        // Rounds to the nearest byte: 0.5 gives (255 + 1) / 2 = 128. Values outside 0 to 1 are
        // caught first, as they would not fit a byte.
        return channel <= 0 ? 0 : channel >= 1 ? 255 : static_cast<std::uint8_t>((channel * 510 + 1) / 2);
    }
    constexpr platform::Pixel ToPixel() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

}  // namespace engine
