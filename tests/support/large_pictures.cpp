/*
 * Draws test pictures from arithmetic alone, encodes them as JPEGs and measures how far captures
 * of them differ. The checks scale with the longer side and the gradients with each side, so that
 * large and ordinary pictures share one pattern.
 */
#include "support/large_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace support {
namespace {

constexpr int CHECKS_ACROSS = 15;
constexpr int JPEG_QUALITY = 90;

}  // namespace

platform::Bitmap PatternedPicture(int width, int height) {
    // A longer side of 6000 gives checks of 400 pixels, and one of 900 gives 60. It must be at
    // least 15, since x and y are divided by this.
    const int square = std::max(width, height) / CHECKS_ACROSS;
    platform::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // In brightness, which a JPEG keeps sharper than colour.
            const int check = (x / square + y / square) % 2 * 60;
            // The largest value is 60 + 189 = 249, so no channel wraps around in its byte.
            picture.At(x, y) = {static_cast<std::uint8_t>(check + x * 190 / width),
                                static_cast<std::uint8_t>(check + y * 190 / height),
                                static_cast<std::uint8_t>(check + 100), 255};
        }
    }
    return picture;
}

platform::Bitmap LargePicture() {
    return PatternedPicture(LARGEST_SIDE, LARGEST_SIDE);
}

std::string LargeJpeg() {
    return platform::EncodeJpeg(LargePicture(), JPEG_QUALITY);
}

std::string OrdinaryJpeg() {
    return platform::EncodeJpeg(PatternedPicture(ORDINARY_WIDTH, ORDINARY_HEIGHT), JPEG_QUALITY);
}

platform::Bitmap Shrunk(const platform::Bitmap& picture, int side) {
    return platform::ScaleToCover(picture, side, side);
}

// Differences count without their sign, so that lighter and darker pixels do not cancel out. The
// area must hold at least one pixel and lie within both pictures.
std::array<double, 3> MeanDifference(const platform::Bitmap& first, const platform::Bitmap& second,
                                     const platform::Area& area) {
    std::array<double, 3> total{};
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const platform::Pixel one = first.At(x, y), other = second.At(x, y);
            total[0] += std::abs(one.r - other.r);
            total[1] += std::abs(one.g - other.g);
            total[2] += std::abs(one.b - other.b);
        }
    }
    for (double& channel : total) channel /= static_cast<double>(area.width) * area.height;
    return total;
}

platform::Area AreaOnScreen(const engine::Object& object) {
    const engine::Rect rect = object.ScreenRect();
    const engine::Vec2 screen = engine::ScreenSize();
    // Screen rectangles run from the lower left; captures from the top left.
    const int left = static_cast<int>(std::ceil(rect.min.x)),
              right = static_cast<int>(std::floor(rect.max.x));
    // Rounding goes inwards after the flip: on a screen 768 high, a rectangle from 100.5 to 200.25
    // has its top at 568 and its bottom at 667.
    const int top = static_cast<int>(std::ceil(screen.y - rect.max.y));
    const int bottom = static_cast<int>(std::floor(screen.y - rect.min.y));
    // Cuts off what reaches past the screen; an object wholly beyond one edge ends up with a width
    // or height of 0.
    const auto within = [](int value, float end) { return std::clamp(value, 0, static_cast<int>(end)); };
    const int x = within(left, screen.x), y = within(top, screen.y);
    return {x, y, within(right, screen.x) - x, within(bottom, screen.y) - y};
}

}  // namespace support
