/*
 * Takes a photograph from its file to a finished JPEG. LoadPhotograph decodes it, Cut picks a
 * window and scales it, Shade may darken the result in place, and ToJpeg scales once more if
 * needed and encodes. Only the loading touches a file.
 */
#include "bake/packs/photograph.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/files.h"

namespace bake {
namespace {

using platform::Bitmap;

constexpr int JPEG_QUALITY = 88;
constexpr platform::Pixel INK{0x22, 0x30, 0x3C, 0xFF};

/// Where a window of `length` starts when it is centred on `centre` but kept inside `whole`.
int WindowStart(double centre, int length, int whole) {
    // With centre 0.9, length 600 and whole 1000 the start would be 600, and is held at 400.
    // `length` must not exceed `whole`, or the clamp's limits would cross.
    return std::clamp(static_cast<int>(centre * whole) - length / 2, 0, whole - length);
}

}  // namespace

Bitmap LoadPhotograph(const std::string& path) {
    const auto bytes = platform::ReadFile(path);
    if (!bytes) throw std::runtime_error(path + " is missing; ./run build installs its package");
    auto photograph = platform::DecodePicture(*bytes);
    if (!photograph) throw std::runtime_error(path + " is not a picture");
    return std::move(*photograph);
}

Bitmap Cut(const Bitmap& photograph, const Crop& crop, PictureSize size) {
    // The largest scale at which the target's shape still fits the photograph. For 6000 x 4000 and
    // a size of 1800 x 1536 it is the smaller of 3.33 and 2.60, so the window spans the full
    // height; zoom 2 halves both sides.
    const double fit = std::min(1.0 * photograph.width / size.width, 1.0 * photograph.height / size.height);
    // A zoom below 1 counts as 1, since the window would otherwise outgrow the photograph.
    const double scale = fit / std::max(crop.zoom, 1.0);
    Bitmap window(static_cast<int>(size.width * scale), static_cast<int>(size.height * scale));
    const int left = WindowStart(crop.x, window.width, photograph.width);
    const int top = WindowStart(crop.y, window.height, photograph.height);
    for (int y = 0; y < window.height; ++y) {
        // Copied row by row, because the window's rows can be shorter than the photograph's.
        std::copy_n(&photograph.At(left, top + y), window.width, &window.At(0, y));
    }
    return platform::ScaleToCover(window, size.width, size.height);
}

void Shade(Bitmap& picture, double left, double right) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const double along = std::min(2.0 * x / picture.width, 1.0);
            // A smooth step, flat at both ends. A quarter of the way across, `along` is 0.5 and
            // the amount lies halfway between `left` and `right`.
            const double amount = std::lerp(left, right, along * along * (3 - 2 * along));
            const auto mix = [amount](std::uint8_t own, std::uint8_t ink) {
                return static_cast<std::uint8_t>(std::lround(own + (ink - own) * amount));
            };
            auto& pixel = picture.At(x, y);
            pixel = {mix(pixel.r, INK.r), mix(pixel.g, INK.g), mix(pixel.b, INK.b), pixel.a};
        }
    }
}

std::string ToJpeg(const Bitmap& picture, PictureSize size) {
    // A picture that already has the right size skips the scaling.
    if (picture.width == size.width && picture.height == size.height) {
        return platform::EncodeJpeg(picture, JPEG_QUALITY);
    }
    return platform::EncodeJpeg(platform::ScaleToCover(picture, size.width, size.height), JPEG_QUALITY);
}

}  // namespace bake
