/// JPEGs written by libjpeg with settings of a test's own, for files that the game's encoder never writes.
#pragma once

// libjpeg's header needs what this one declares.
#include <cstdio>

#include <jpeglib.h>

#include <cstdint>
#include <functional>
#include <string>

namespace support {

struct JpegLayout {
    int width = 0, height = 0;
    /// Samples a pixel, in `input`'s order.
    int components = 0;
    J_COLOR_SPACE input = JCS_UNKNOWN;
};

/// `configure` sets the compressor up once its defaults are set, and `row(y)` gives the samples of row y.
std::string WriteJpeg(const JpegLayout& layout, const std::function<void(jpeg_compress_struct&)>& configure,
                      const std::function<const std::uint8_t*(int y)>& row);

}  // namespace support
