/// Pictures as large as the decoder takes, ordinary ones of the same pattern to compare them with, and how
/// alike two screenshots of them are.
#pragma once

#include <array>
#include <string>

#include "engine/engine.h"
#include "platform/bitmap.h"
#include "platform/display.h"

namespace support {

/// The side of a square picture with as many pixels as a picture may have.
inline constexpr int LARGEST_SIDE = 6000;
/// As the pictures of an SD device are.
inline constexpr int ORDINARY_WIDTH = 900, ORDINARY_HEIGHT = 768;

/// Soft gradients under broad checks, so that a shrunk copy shows whether it was shrunk well.
platform::Bitmap PatternedPicture(int width, int height);
/// Square, of `LARGEST_SIDE`.
platform::Bitmap LargePicture();
/// Baseline JPEGs in one scan, which the decoder takes whole: the large picture, and one of the same pattern
/// as large as ordinary pictures are.
std::string LargeJpeg();
std::string OrdinaryJpeg();

/// The same picture, whole, in a square of `side` pixels: what a place of that size shows of it.
platform::Bitmap Shrunk(const platform::Bitmap& picture, int side);

/// How far apart two captures of one screen are over an area: the mean over its pixels, for each of red,
/// green and blue, in 255ths.
std::array<double, 3> MeanDifference(const platform::Bitmap& first, const platform::Bitmap& second,
                                     const platform::Area& area);

/// An object's rectangle on the screen, in whole pixels that lie within it.
platform::Area AreaOnScreen(const engine::Object& object);

}  // namespace support
