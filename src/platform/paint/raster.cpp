#include "platform/paint/raster.h"

#include <algorithm>

namespace platform {

Argb Premultiplied(Pixel pixel) {
    const Argb alpha = pixel.a;
    const auto scaled = [&](Argb channel) { return channel * (alpha + 1) >> 8; };
    return alpha << 24 | scaled(pixel.r) << 16 | scaled(pixel.g) << 8 | scaled(pixel.b);
}

Pixel Straight(Argb colour) {
    const Argb alpha = colour >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        const Argb value = colour >> shift & 0xFF;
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

Raster ToRaster(const Bitmap& bitmap, const Area& part) {
    Raster raster(part.width, part.height);
    for (int y = 0; y < part.height; ++y) {
        const Pixel* row = &bitmap.At(part.x, part.y + y);
        std::transform(row, row + part.width, raster.Row(y),
                       [](Pixel pixel) { return Premultiplied(pixel); });
    }
    return raster;
}

Bitmap ToBitmap(const Raster& raster) {
    Bitmap bitmap(raster.width, raster.height);
    std::ranges::transform(raster.pixels, bitmap.pixels.begin(),
                           [](Argb colour) { return Straight(colour); });
    return bitmap;
}

Raster Oriented(const Raster& raster, Orientation orientation) {
    const bool swap = orientation.swapAxes;
    Raster result(swap ? raster.height : raster.width, swap ? raster.width : raster.height);
    const std::ptrdiff_t columnStep = swap ? raster.width : 1;
    const std::ptrdiff_t rowStep = swap ? 1 : raster.width;
    for (int y = 0; y < result.height; ++y) {
        const Argb* from = raster.pixels.data() + rowStep * (orientation.flipY ? result.height - 1 - y : y);
        Argb* row = result.Row(y);
        for (int x = 0; x < result.width; ++x) row[x] = from[x * columnStep];
        if (orientation.flipX) std::reverse(row, row + result.width);
    }
    return result;
}

}  // namespace platform
