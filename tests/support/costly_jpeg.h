/// JPEGs that are valid but cost their reader far more than an encoder's would.
#pragma once

#include <string>

#include "platform/bitmap.h"

namespace support {

/// The most scans that `JpegInScans` writes: a scan for each of the 11 bits of the DC coefficients of all
/// colours, and of each of the 63 others of each of three colours.
inline constexpr int MOST_SCANS = 11 * (1 + 63 * 3);

/// A progressive JPEG in `scans` scans, from 1 to `MOST_SCANS`. Each refines one coefficient of one colour by
/// a bit, the DC coefficients first, so that every scan costs its reader a pass over the whole picture. With
/// a restart marker every `restartBlocks` blocks of its data, if any.
std::string JpegInScans(const platform::Bitmap& picture, int scans, int restartBlocks = 0);

}  // namespace support
