/*
 * Paints a repeatable test picture of a chosen size and encodes it as a JPEG, in a largest and an
 * ordinary size at the same quality.
 */
#include "large_pictures.h"

#include <cstdint>

namespace bench {
namespace {

constexpr int SQUARE = 40;
constexpr int QUALITY = 90;

}  // namespace

platform::Bitmap PatternedPicture(int width, int height) {
    platform::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Squares alternate between 0 and 40, so blue is 64 at (0, 0) and 104 at (40, 0).
            const auto check = static_cast<std::uint8_t>((x / SQUARE + y / SQUARE) % 2 * 40);
            picture.At(x, y) = {std::uint8_t(x * 255 / width), std::uint8_t(y * 255 / height),
                                std::uint8_t(64 + check), 255};
        }
    }
    return picture;
}

std::string LargeJpeg() {
    return platform::EncodeJpeg(PatternedPicture(LARGEST_SIDE, LARGEST_SIDE), QUALITY);
}

std::string OrdinaryJpeg() {
    return platform::EncodeJpeg(PatternedPicture(ORDINARY_WIDTH, ORDINARY_HEIGHT), QUALITY);
}

}  // namespace bench
