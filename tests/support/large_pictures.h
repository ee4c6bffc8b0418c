/// Pictures as large as the decoder takes, and how alike two screenshots of them are.
#pragma once

#include <array>

#include "engine/engine.h"
#include "platform/bitmap.h"
#include "platform/display.h"

namespace support {

inline constexpr int LARGEST_SIDE = 6000;

/// Square, with soft gradients under broad checks, so that a shrunk copy shows whether it was shrunk well.
platform::Bitmap LargePicture(int side = LARGEST_SIDE);

/// The same picture, whole, in a square of `side` pixels: what a place of that size shows of it.
platform::Bitmap Shrunk(const platform::Bitmap& picture, int side);

/// How far apart two captures of one screen are over an area: the mean over its pixels, for each of red,
/// green and blue, in 255ths.
std::array<double, 3> MeanDifference(const platform::Bitmap& first, const platform::Bitmap& second,
                                     const platform::Area& area);

/// An object's rectangle on the screen, in whole pixels that lie within it.
platform::Area AreaOnScreen(const engine::Object& object);

}  // namespace support
