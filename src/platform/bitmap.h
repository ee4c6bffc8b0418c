/// Pictures in memory, and their JPEG and PNG forms.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The largest picture that is decoded: on a side, and in all.
inline constexpr std::uint64_t MAX_PICTURE_SIDE = 16384;
inline constexpr std::uint64_t MAX_PICTURE_PIXELS = 36'000'000;
/// No file of a picture within those limits is larger: its pixels written out at four bytes each, with room
/// to spare for what a file carries besides them.
inline constexpr std::uint64_t MAX_PICTURE_FILE_BYTES = MAX_PICTURE_PIXELS * 4 + (16 << 20);
/// The most scans of a JPEG that is decoded. Each scan costs a pass over the whole picture, some 3 to 7 ms at
/// the largest size, and a progressive file may hold thousands, each refining one coefficient of one colour
/// by a bit. Encoders write 10 for colour, 6 for grey and 18 for print colours: this leaves room for any of
/// them, and costs a picture no more than a tenth of a second or two beyond what theirs would.
inline constexpr int MAX_JPEG_SCANS = 32;
/// No pack of pictures is larger, its thumbnails included.
inline constexpr std::uint64_t MAX_PACK_BYTES = std::uint64_t{1} << 30;

/// Alpha is straight, not multiplied into the colour.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Rows run from the top down.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// None, with a logged error, for anything but a whole JPEG or PNG of a sensible size.
std::optional<Bitmap> DecodePicture(std::string_view bytes);
/// The same, but it throws the reason and logs nothing, so any thread may call it.
Bitmap DecodePictureOrThrow(std::string_view bytes);
/// Reads no more than the header, the ending and a JPEG's markers: throws the reason unless the bytes are a
/// JPEG or PNG within the limits above that is not cut short. Logs nothing, so any thread may call it.
void CheckPicture(std::string_view bytes);
/// A picture decoded smaller than it is, by halves, for a place that shows it small.
struct HalvedPicture {
    Bitmap bitmap;
    /// The picture's own size, before halving.
    int width = 0, height = 0;
    int halvings = 0;
};
/// Given the picture's own size, how many times to halve both its sides.
using ChooseHalvings = std::function<int(int width, int height)>;
/// As `DecodePictureOrThrow`, halved as often as asked: a JPEG is read at that scale, up to an eighth, and
/// what is left is halved by averaging each two by two pixels, as the painter would. Without a choice, whole.
HalvedPicture DecodeHalvedOrThrow(std::string_view bytes, const ChooseHalvings& halvings);
/// Each side halved, rounding up, by averaging each two by two pixels, weighed by their alpha.
Bitmap Halved(const Bitmap& bitmap);
/// None, too, for a file that is missing or empty.
std::optional<Bitmap> ReadPicture(const std::string& path);
std::string EncodePng(const Bitmap& bitmap);
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 75);

/// Smoothly scaled to the size, losing equal parts of two opposite edges where the shapes differ.
Bitmap ScaleToCover(const Bitmap& bitmap, int width, int height);

}  // namespace platform
