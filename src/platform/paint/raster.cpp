/*
 * Converts pixels between straight and premultiplied alpha, and clips and turns pixel rectangles.
 * A Raster takes over a Bitmap and rewrites its pixels in place, and ToBitmap reverses that and
 * gives the memory away. Oriented leaves its source alone and fills a new raster.
 */
#include "platform/paint/raster.h"

#include <algorithm>
#include <bit>

namespace platform {

Argb Premultiplied(Pixel pixel) {
    const Argb alpha = pixel.a;
    // Adding 1 to alpha lets a shift stand in for division by 255: at alpha 255 a channel is
    // unchanged, and at 128 a channel of 200 gives 200 * 129 >> 8 = 100.
    const auto scaled = [&](Argb channel) { return channel * (alpha + 1) >> 8; };
    return alpha << 24 | scaled(pixel.r) << 16 | scaled(pixel.g) << 8 | scaled(pixel.b);
}

Pixel Straight(Argb colour) {
    const Argb alpha = colour >> 24;
    // Clear pixels have no colour left to recover, and the division below needs a nonzero alpha.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        const Argb value = colour >> shift & 0xFF;
        // Rounds to nearest, yet a round trip may lose a step: 100 at alpha 128 returns as 199,
        // not 200. The cap covers channels larger than their alpha.
        return static_cast<std::uint8_t>(alpha == 255 ? value
                                                      : std::min(255u, (value * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Area Intersection(const Area& first, const Area& second) {
    const int left = std::max(first.x, second.x);
    const int top = std::max(first.y, second.y);
    const int right = std::min(first.x + first.width, second.x + second.width);
    const int bottom = std::min(first.y + first.height, second.y + second.height);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

Raster::Raster(Bitmap bitmap) : memory(std::move(bitmap)) {
    for (Pixel& pixel : memory.pixels) pixel = std::bit_cast<Pixel>(Premultiplied(pixel));
}

Bitmap Raster::ToBitmap() && {
    for (Pixel& pixel : memory.pixels) pixel = Straight(std::bit_cast<Argb>(pixel));
    return std::move(memory);
}

Raster Oriented(const Raster& raster, Orientation orientation) {
    const bool swap = orientation.swapAxes;
    Raster result(swap ? raster.Height() : raster.Width(), swap ? raster.Width() : raster.Height());
    // With swapped axes, a step right in the result is a whole source row down, and a step down is
    // one source pixel right.
    const std::ptrdiff_t columnStep = swap ? raster.Width() : 1;
    const std::ptrdiff_t rowStep = swap ? 1 : raster.Width();
    for (int y = 0; y < result.Height(); ++y) {
        const Argb* from = raster.Row(0) + rowStep * (orientation.flipY ? result.Height() - 1 - y : y);
        Argb* row = result.Row(y);
        for (int x = 0; x < result.Width(); ++x) row[x] = from[x * columnStep];
        if (orientation.flipX) std::reverse(row, row + result.Width());
    }
    return result;
}

}  // namespace platform
