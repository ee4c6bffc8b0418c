/*
 * Runs libjpeg's compressor row by row into a buffer in memory and returns the finished file as a
 * string.
 */
#include "support/jpeg_writing.h"

#include <cstdlib>

namespace support {

std::string WriteJpeg(const JpegLayout& layout, const std::function<void(jpeg_compress_struct&)>& configure,
                      const std::function<const std::uint8_t*(int y)>& row) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = layout.width;
    jpeg.image_height = layout.height;
    jpeg.input_components = layout.components;
    jpeg.in_color_space = layout.input;
    jpeg_set_defaults(&jpeg);
    // Comes after the defaults, which would overwrite its settings, and before the start, which
    // puts them to use.
    configure(jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        // libjpeg only reads the samples, whatever its type says.
        auto* samples = const_cast<JSAMPROW>(row(static_cast<int>(jpeg.next_scanline)));
        jpeg_write_scanlines(&jpeg, &samples, 1);
    }
    jpeg_finish_compress(&jpeg);
    // The buffer may move as it grows, so `bytes` and `size` describe the file only once
    // compression has finished. libjpeg leaves it to the caller to free.
    std::string made(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    jpeg_destroy_compress(&jpeg);
    return made;
}

}  // namespace support
