/// Pixels in the form that blends and filters without fringes, and the reshaped copies that painting needs.
#pragma once

#include <cstddef>
#include <cstdint>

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

/// Rows run from the top down. The pixels lie in a bitmap's memory, so that a photograph can change between
/// the two forms where it is: fresh memory costs far more than the arithmetic.
class Raster {
public:
    Raster() = default;
    Raster(int width, int height) : memory(width, height) {}
    explicit Raster(Bitmap bitmap);

    int Width() const { return memory.width; }
    int Height() const { return memory.height; }
    std::size_t PixelCount() const { return memory.pixels.size(); }

    Argb* Row(int y) { return reinterpret_cast<Argb*>(memory.pixels.data()) + std::ptrdiff_t{y} * Width(); }
    const Argb* Row(int y) const { return const_cast<Raster&>(*this).Row(y); }

    Bitmap ToBitmap() &&;

private:
    Bitmap memory;
};

Raster Oriented(const Raster& raster, Orientation orientation);

}  // namespace platform
