/// Pictures as large as the decoder takes, and ordinary ones of the same pattern to compare them with.
#pragma once

#include <string>

#include "platform/bitmap.h"

namespace bench {

/// The side of a square picture with as many pixels as a picture may have.
inline constexpr int LARGEST_SIDE = 6000;
/// As the pictures of an SD device are.
inline constexpr int ORDINARY_WIDTH = 900, ORDINARY_HEIGHT = 768;

/// Smooth gradients under a chequer, so that shrinking has detail to lose.
platform::Bitmap PatternedPicture(int width, int height);
/// Baseline JPEGs in one scan, which the decoder takes whole.
std::string LargeJpeg();
std::string OrdinaryJpeg();

}  // namespace bench
