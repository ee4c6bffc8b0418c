/// Pixels in the form that blends and filters without fringes, and the reshaped copies that painting needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display.h"

namespace platform {

/// 0xAARRGGBB, with alpha multiplied into the colour.
using Argb = std::uint32_t;

inline constexpr Argb OPAQUE_BLACK = 0xFF000000;

Argb Premultiplied(Pixel pixel);
Pixel Straight(Argb colour);

/// Empty when they do not meet.
Area Intersection(const Area& first, const Area& second);

inline bool IsEmpty(const Area& area) {
    return area.width <= 0 || area.height <= 0;
}

/// One of the eight ways to lay a picture square to the screen. The axes are swapped first.
struct Orientation {
    bool swapAxes = false, flipX = false, flipY = false;

    bool operator==(const Orientation&) const = default;
};

/// Rows run from the top down.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<Argb> pixels;

    Raster() = default;
    Raster(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Argb* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Argb* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

Raster ToRaster(const Bitmap& bitmap, const Area& part);
Bitmap ToBitmap(const Raster& raster);
Raster Oriented(const Raster& raster, Orientation orientation);

}  // namespace platform
