/// JPEGs that are valid but cost their reader far more than an encoder's would, and forms of a JPEG that
/// libjpeg reads as the same picture but a reader of its markers might not.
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

/// The same picture to libjpeg, with a comment segment right after the start that declares a length of 0:
/// libjpeg skips no more than the length itself.
std::string WithEmptyComment(std::string jpeg);
/// The same picture to libjpeg, with a fill byte 0xFF before the first stuffed zero or restart marker within
/// the data of its scans.
std::string WithFillInScanData(std::string jpeg);
/// With a reserved marker just before the first restart marker within the data of its scans, whose would-be
/// length reaches past later scans. libjpeg refuses it, but a reader of its markers that took the length
/// would miss those scans.
std::string WithReservedMarkerInScanData(std::string jpeg);
/// With fill bytes 0xFF before the markers of its tables, its scans and its end, as the standard allows.
std::string WithFillsBeforeMarkers(const std::string& jpeg);

}  // namespace support
