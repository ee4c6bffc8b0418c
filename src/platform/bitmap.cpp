#include "platform/bitmap.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/paint/painter.h"
#include "platform/paint/picture.h"

namespace platform {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view PNG_ENDING = "IEND\xAE\x42\x60\x82";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8\xFF";

/// The most that each format can pack into a byte: deflate's best, and a bit a block.
constexpr std::uint64_t PNG_BITS_PER_BYTE = 1032 * 8;
constexpr std::uint64_t JPEG_PIXELS_PER_BYTE = 64 * 8;

/// `capacity` is the number of pixels that a file of this length could hold.
void CheckSize(std::uint64_t width, std::uint64_t height, std::uint64_t capacity) {
    if (width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE ||
        width * height > std::min(capacity, MAX_PICTURE_PIXELS)) {
        throw std::runtime_error(fmt::format("it claims to be {} x {} pixels", width, height));
    }
}

struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(this); }

    void Check(int succeeded) const {
        if (!succeeded) throw std::runtime_error(message);
    }
};

int LeastBitsPerPixel(const png_image& image) {
    const bool trueColour =
        (image.format & PNG_FORMAT_FLAG_COLOR) && !(image.format & PNG_FORMAT_FLAG_COLORMAP);
    return trueColour ? 24 : 1;
}

void ReadPngHeader(PngImage& image, std::string_view bytes) {
    if (bytes.rfind(PNG_ENDING) == std::string_view::npos) throw std::runtime_error("the PNG is cut short");
    image.Check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    CheckSize(image.width, image.height, bytes.size() * PNG_BITS_PER_BYTE / LeastBitsPerPixel(image));
}

Bitmap DecodePng(std::string_view bytes) {
    PngImage image;
    ReadPngHeader(image, bytes);
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    image.Check(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr));
    return bitmap;
}

/// libjpeg reports a failure by jumping out of itself; this turns the jump into an exception.
class JpegErrors : public jpeg_error_mgr {
public:
    JpegErrors() : jpeg_error_mgr{} {
        jpeg_std_error(this);
        error_exit = Fail;
        // A negative level is a warning: the library would go on and paint what it could not read grey.
        emit_message = [](j_common_ptr codec, int level) {
            if (level < 0) Fail(codec);
        };
    }

    /// `calls` must hold nothing that needs destroying.
    void Guard(auto calls) {
        if (setjmp(escape)) throw std::runtime_error(text);
        calls();
    }

    /// Ends the guarded calls with a reason of our own, formatted where nothing needs destroying.
    template <class... Args>
    static void Refuse(j_common_ptr codec, fmt::format_string<Args...> reason, Args&&... args) {
        auto& errors = static_cast<JpegErrors&>(*codec->err);
        *fmt::format_to_n(errors.text, sizeof errors.text - 1, reason, std::forward<Args>(args)...).out =
            '\0';
        std::longjmp(errors.escape, 1);
    }

private:
    static void Fail(j_common_ptr codec) {
        auto& errors = static_cast<JpegErrors&>(*codec->err);
        errors.format_message(codec, errors.text);
        std::longjmp(errors.escape, 1);
    }

    std::jmp_buf escape{};
    char text[JMSG_LENGTH_MAX]{};
};

template <class Codec>
struct Jpeg : Codec {
    Jpeg() : Codec{} { this->err = &errors; }
    ~Jpeg() { jpeg_destroy(reinterpret_cast<j_common_ptr>(static_cast<Codec*>(this))); }

    JpegErrors errors;
};

constexpr auto TOO_MANY_SCANS =
    "it has more than {} scans, more than encoders write; save it again as an ordinary JPEG";

/// libjpeg asks it between the rows that it reads, and so before it reads a scan beyond the limit. This is
/// the check that nothing in the file can get round; `CountScans` is the one that costs nothing.
class ScanLimit : public jpeg_progress_mgr {
public:
    ScanLimit() : jpeg_progress_mgr{} { progress_monitor = Check; }

private:
    static void Check(j_common_ptr codec) {
        if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number <= MAX_JPEG_SCANS) return;
        JpegErrors::Refuse(codec, TOO_MANY_SCANS, MAX_JPEG_SCANS);
    }
};

/// What follows 0xFF: the markers that the walk below tells apart, or a zero stuffed into a scan's data so
/// that its 0xFF is not taken for a marker. Any number of fill bytes 0xFF may come before a marker.
constexpr std::uint8_t START_OF_IMAGE = 0xD8, END_OF_IMAGE = 0xD9, START_OF_SCAN = 0xDA, FIRST_RESTART = 0xD0,
                       LAST_RESTART = 0xD7, TEMPORARY = 0x01, STUFFED_ZERO = 0x00;
/// Those below it, but for the temporary one, are reserved: libjpeg takes none as a segment, and in a scan's
/// data with restarts it reads on past one to the next marker, where the walk would take a length.
constexpr std::uint8_t FIRST_FRAME_MARKER = 0xC0;
/// A segment's length counts its own two bytes.
constexpr std::size_t LENGTH_BYTES = 2;

bool IsRestart(std::uint8_t marker) {
    return marker >= FIRST_RESTART && marker <= LAST_RESTART;
}

bool StandsAlone(std::uint8_t marker) {
    return marker == TEMPORARY || IsRestart(marker) || marker == START_OF_IMAGE;
}

std::uint8_t ByteAt(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]);
}

[[noreturn]] void CutShort() {
    throw std::runtime_error("the JPEG is cut short");
}

/// For what libjpeg might read otherwise than the walk below, or only with a warning.
[[noreturn]] void Unreadable(std::size_t at, std::string_view what) {
    throw std::runtime_error(fmt::format(
        "its markers cannot be read for sure: {} at byte {}; save it again as an ordinary JPEG", what, at));
}

/// Where the coded data of the scan that starts at `from` ends: at the first 0xFF, with any fill bytes after
/// it, that is followed by neither a stuffed zero nor a restart, which are all that the data holds. libjpeg
/// reads fill bytes there as it does before any marker.
std::size_t EndOfScanData(std::string_view bytes, std::size_t from) {
    for (std::size_t at = bytes.find('\xFF', from); at != std::string_view::npos;) {
        const std::size_t code = bytes.find_first_not_of('\xFF', at);
        if (code == std::string_view::npos) break;
        if (ByteAt(bytes, code) != STUFFED_ZERO && !IsRestart(ByteAt(bytes, code))) return at;
        at = bytes.find('\xFF', code + 1);
    }
    CutShort();
}

/// The scans of a JPEG up to the first beyond the limit, counted by walking its markers as libjpeg reads them
/// and going over each segment by its length, so that a thumbnail within one is not counted. Makes room for
/// nothing. Throws where the file ends before its end marker, and where the walk cannot be sure to read as
/// libjpeg does: bytes between segments that are no marker, which libjpeg skips with a warning, a reserved
/// marker, and a segment shorter than its own length, which no encoder writes.
int CountScans(std::string_view bytes) {
    int scans = 0;
    for (std::size_t at = 2; scans <= MAX_JPEG_SCANS;) {
        if (at >= bytes.size()) CutShort();
        if (ByteAt(bytes, at) != 0xFF) Unreadable(at, "bytes that are no marker");
        const std::size_t code = bytes.find_first_not_of('\xFF', at);
        if (code == std::string_view::npos) CutShort();
        const std::uint8_t marker = ByteAt(bytes, code);
        at = code + 1;
        if (marker == END_OF_IMAGE) break;
        if (marker == STUFFED_ZERO) Unreadable(code, "a stuffed zero between segments");
        if (marker < FIRST_FRAME_MARKER && marker != TEMPORARY)
            Unreadable(code, fmt::format("the reserved marker {:02X}", marker));
        if (StandsAlone(marker)) continue;
        if (bytes.size() - at < LENGTH_BYTES) CutShort();
        const std::size_t length = ByteAt(bytes, at) << 8 | ByteAt(bytes, at + 1);
        if (length < LENGTH_BYTES) Unreadable(at, fmt::format("a segment length of {}", length));
        if (bytes.size() - at < length) CutShort();
        at += length;
        if (marker != START_OF_SCAN) continue;
        ++scans;
        at = EndOfScanData(bytes, at);
    }
    return scans;
}

/// Before libjpeg makes room for anything: a progressive JPEG's coefficients are all held at once.
void CheckScanCount(std::string_view bytes) {
    if (CountScans(bytes) > MAX_JPEG_SCANS)
        throw std::runtime_error(fmt::format(TOO_MANY_SCANS, MAX_JPEG_SCANS));
}

JSAMPROW Samples(const Bitmap& bitmap, JDIMENSION y) {
    return reinterpret_cast<JSAMPROW>(const_cast<Pixel*>(&bitmap.At(0, static_cast<int>(y))));
}

/// Leaves the source at the first scan.
void ReadJpegHeader(Jpeg<jpeg_decompress_struct>& jpeg, std::string_view bytes) {
    jpeg.errors.Guard([&] {
        jpeg_create_decompress(&jpeg);
        jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&jpeg, TRUE);
    });
    CheckSize(jpeg.image_width, jpeg.image_height, bytes.size() * JPEG_PIXELS_PER_BYTE);
}

/// Print colours, which libjpeg does not turn into light. The programs that write them store each ink
/// inverted, 255 for none, and other readers take every such file to be stored so.
bool IsInk(J_COLOR_SPACE space) {
    return space == JCS_CMYK || space == JCS_YCCK;
}

void InkToLight(Pixel& pixel) {
    const auto light = [black = pixel.a](std::uint8_t ink) {
        return static_cast<std::uint8_t>((ink * black + 127) / 255);
    };
    pixel = {light(pixel.r), light(pixel.g), light(pixel.b), 255};
}

/// libjpeg reads a picture at down to an eighth of its size, and faster the smaller.
constexpr int MAX_JPEG_HALVINGS = 3;

/// Read at up to an eighth of its size, as far as `halvings` asks; halving it further is the caller's.
HalvedPicture DecodeJpeg(std::string_view bytes, const ChooseHalvings& halvings = nullptr) {
    CheckScanCount(bytes);
    Jpeg<jpeg_decompress_struct> jpeg;
    ScanLimit limit;
    ReadJpegHeader(jpeg, bytes);
    jpeg.progress = &limit;
    HalvedPicture picture{.width = static_cast<int>(jpeg.image_width),
                          .height = static_cast<int>(jpeg.image_height)};
    if (halvings) {
        picture.halvings = std::clamp(halvings(picture.width, picture.height), 0, MAX_JPEG_HALVINGS);
        jpeg.scale_num = 1;
        jpeg.scale_denom = 1U << picture.halvings;
    }
    // Four samples a pixel either way, so ink is read into the bitmap and turned into light there.
    const bool isInk = IsInk(jpeg.jpeg_color_space);
    jpeg.out_color_space = isInk ? JCS_CMYK : JCS_EXT_RGBA;
    // A progressive JPEG is read whole here, so one that is refused never needs the room for its pixels.
    jpeg.errors.Guard([&] { jpeg_start_decompress(&jpeg); });
    Bitmap& bitmap = picture.bitmap =
        Bitmap(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
    jpeg.errors.Guard([&] {
        while (jpeg.output_scanline < jpeg.output_height) {
            JSAMPROW row = Samples(bitmap, jpeg.output_scanline);
            jpeg_read_scanlines(&jpeg, &row, 1);
        }
        jpeg_finish_decompress(&jpeg);
    });
    if (isInk) std::ranges::for_each(bitmap.pixels, InkToLight);
    return picture;
}

/// Of four pixels with straight alpha: the colours weighed by their alpha, as if it were multiplied in.
Pixel Average(const Pixel& first, const Pixel& second, const Pixel& third, const Pixel& fourth) {
    const int alpha = first.a + second.a + third.a + fourth.a;
    if (alpha == 0) return {};
    const auto channel = [&](std::uint8_t Pixel::*part) {
        if (alpha == 4 * 255)
            return static_cast<std::uint8_t>((first.*part + second.*part + third.*part + fourth.*part + 2) >>
                                             2);
        const int weighed =
            first.*part * first.a + second.*part * second.a + third.*part * third.a + fourth.*part * fourth.a;
        return static_cast<std::uint8_t>((weighed + alpha / 2) / alpha);
    };
    return {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b),
            static_cast<std::uint8_t>((alpha + 2) >> 2)};
}

/// The walk of the markers also finds a file that is cut short.
void CheckJpeg(std::string_view bytes) {
    Jpeg<jpeg_decompress_struct> jpeg;
    ReadJpegHeader(jpeg, bytes);
    CheckScanCount(bytes);
}

/// Where libjpeg leaves what it has written.
struct JpegOutput {
    ~JpegOutput() { std::free(bytes); }

    unsigned char* bytes = nullptr;
    unsigned long size = 0;
};

}  // namespace

Bitmap DecodePictureOrThrow(std::string_view bytes) {
    return DecodeHalvedOrThrow(bytes, nullptr).bitmap;
}

HalvedPicture DecodeHalvedOrThrow(std::string_view bytes, const ChooseHalvings& halvings) {
    HalvedPicture picture;
    if (bytes.starts_with(PNG_SIGNATURE)) {
        picture.bitmap = DecodePng(bytes);
        picture.width = picture.bitmap.width;
        picture.height = picture.bitmap.height;
    } else if (bytes.starts_with(JPEG_SIGNATURE)) {
        picture = DecodeJpeg(bytes, halvings);
    } else {
        throw std::runtime_error("it is neither a JPEG nor a PNG");
    }
    const int wanted = halvings ? halvings(picture.width, picture.height) : 0;
    for (; picture.halvings < wanted && picture.bitmap.width * picture.bitmap.height > 1; ++picture.halvings)
        picture.bitmap = Halved(picture.bitmap);
    return picture;
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int upper = 2 * y, lower = std::min(2 * y + 1, bitmap.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(2 * x + 1, bitmap.width - 1);
            half.At(x, y) = Average(bitmap.At(left, upper), bitmap.At(right, upper), bitmap.At(left, lower),
                                    bitmap.At(right, lower));
        }
    }
    return half;
}

void CheckPicture(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE)) {
        PngImage image;
        return ReadPngHeader(image, bytes);
    }
    if (bytes.starts_with(JPEG_SIGNATURE)) return CheckJpeg(bytes);
    throw std::runtime_error("it is neither a JPEG nor a PNG");
}

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
    try {
        return DecodePictureOrThrow(bytes);
    } catch (const std::runtime_error& error) {
        LogError("Cannot decode a picture of {} bytes: {}", bytes.size(), error.what());
        return std::nullopt;
    }
}

std::optional<Bitmap> ReadPicture(const std::string& path) {
    const auto bytes = ReadFile(path);
    if (!bytes || bytes->empty()) return std::nullopt;
    return DecodePicture(*bytes);
}

std::string EncodePng(const Bitmap& bitmap) {
    PngImage image;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    image.Check(png_image_write_to_memory(&image, buffer.get(), &size, 0, bitmap.pixels.data(), 0, nullptr));
    return {buffer.get(), size};
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    JpegOutput output;
    Jpeg<jpeg_compress_struct> jpeg;
    jpeg.errors.Guard([&] {
        jpeg_create_compress(&jpeg);
        jpeg_mem_dest(&jpeg, &output.bytes, &output.size);
        jpeg.image_width = bitmap.width;
        jpeg.image_height = bitmap.height;
        jpeg.input_components = sizeof(Pixel);
        jpeg.in_color_space = JCS_EXT_RGBA;
        jpeg_set_defaults(&jpeg);
        jpeg_set_quality(&jpeg, quality, TRUE);
        jpeg_start_compress(&jpeg, TRUE);
        while (jpeg.next_scanline < jpeg.image_height) {
            JSAMPROW row = Samples(bitmap, jpeg.next_scanline);
            jpeg_write_scanlines(&jpeg, &row, 1);
        }
        jpeg_finish_compress(&jpeg);
    });
    return {reinterpret_cast<const char*>(output.bytes), output.size};
}

Bitmap ScaleToCover(const Bitmap& bitmap, int width, int height) {
    if (bitmap.width == width && bitmap.height == height) return bitmap;
    const auto size = [](int x, int y) { return Point{static_cast<float>(x), static_cast<float>(y)}; };
    const Point from = size(bitmap.width, bitmap.height), to = size(width, height);
    const float step = std::min(from.x / to.x, from.y / to.y);
    const Point lost{(from.x - to.x * step) / 2, (from.y - to.y * step) / 2};

    Picture picture(bitmap);
    const Quad quad{.surface = &picture,
                    .sourceMin = lost,
                    .sourceMax = {from.x - lost.x, from.y - lost.y},
                    .across = {to.x, 0},
                    .down = {0, to.y},
                    .clip = {0, 0, width, height}};
    Raster scaled(width, height);
    PaintQuads(CanvasOn(scaled), {&quad, 1}, {&quad.clip, 1}, Premultiplied({}));
    return std::move(scaled).ToBitmap();
}

}  // namespace platform
