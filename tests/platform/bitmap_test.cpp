/*
 * Tests how PNG and JPEG pictures are encoded, checked, decoded, halved and scaled, on pictures
 * made in code. Gradient makes colours that tell a pixel's place, and other helpers rewrite
 * finished files so that they claim false sizes or carry a thumbnail. CheckPicture and the
 * decoders are run on the same bytes, to show where they agree and which damage only decoding
 * finds. The tests of scan counts also starve libjpeg of memory, so that the error's text tells
 * how far the decoder came.
 */
#include "platform/bitmap.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <vector>

#include "platform/log.h"
#include "support/costly_jpeg.h"
#include "support/jpeg_writing.h"

namespace platform {
namespace {

// Red grows with x and green with y, so a single pixel shows whether a picture was shifted or
// cropped. In a picture 400 wide, x = 100 gives 100 * 255 / 400, which is 63. The full 255 is
// never reached, as x stays below the width.
Bitmap Gradient(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.At(x, y) = {std::uint8_t(x * 255 / width), std::uint8_t(y * 255 / height), 90, 255};
        }
    }
    return bitmap;
}

// The count is lowered before it serves as a shift, so two bytes are taken with shifts of 8 and
// then 0: 0x1234 gives 12 34. Bits above the bytes asked for are dropped.
std::string BigEndian(std::uint32_t value, int bytes) {
    std::string text;
    while (bytes-- > 0) text += static_cast<char>(value >> 8 * bytes);
    return text;
}

// The checksum that closes each PNG chunk, worked out a bit at a time from the low end. It starts
// from all ones and is inverted at the end, as the format requires.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

std::string PngClaiming(std::string png, int side) {
    const std::size_t header = png.find("IHDR");
    // Width and height, four bytes each, come straight after the chunk's four-letter name.
    png.replace(header + 4, 8, BigEndian(side, 4) + BigEndian(side, 4));
    // The checksum covers the name and 13 bytes of data, 17 in all, and follows them. It is made
    // anew so that the picture is refused for its size and not for a checksum that no longer fits.
    return png.replace(header + 17, 4, BigEndian(Crc32(png.substr(header, 17)), 4));
}

// FF C0 opens the frame header of a baseline JPEG. The marker, two bytes of length and one of
// precision make five, and then come height and width. They have two bytes each, so side must stay
// below 65536.
std::string JpegClaiming(std::string jpeg, int side) {
    return jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, BigEndian(side, 2) + BigEndian(side, 2));
}

TEST(Pictures, KeepEveryPixelAsPngAndTheirLookAsJpeg) {
    Bitmap picture = Gradient(67, 45);
    const Bitmap jpeg = DecodePicture(EncodeJpeg(picture, 90)).value();
    ASSERT_EQ(jpeg.width, 67);
    ASSERT_EQ(jpeg.height, 45);
    EXPECT_NEAR(jpeg.At(50, 10).r, picture.At(50, 10).r, 4);
    EXPECT_NEAR(jpeg.At(50, 10).g, picture.At(50, 10).g, 4);
    EXPECT_EQ(jpeg.At(50, 10).a, 255);

    // A half-clear pixel is put in only now, because JPEG keeps no alpha, whereas PNG must give it
    // back exactly.
    picture.At(3, 4) = {200, 100, 50, 7};
    EXPECT_EQ(DecodePicture(EncodePng(picture)).value().pixels, picture.pixels);
    for (const std::string& whole :
         {EncodePng(picture), EncodeJpeg(picture), EncodeJpeg(picture) + "trailer"})
        EXPECT_NO_THROW(CheckPicture(whole));
}

/// A square of one colour, given as the inks that are stored: 255 is no ink.
std::string InkJpeg(J_COLOR_SPACE stored, std::array<std::uint8_t, 4> ink) {
    constexpr int SIDE = 24;
    std::vector<std::uint8_t> row;
    for (int x = 0; x < SIDE; ++x) row.insert(row.end(), ink.begin(), ink.end());
    // The rows come in as CMYK in either case. For YCCK libjpeg converts them while writing, so
    // the decoder meets both ways of storing the same inks.
    const auto configure = [stored](jpeg_compress_struct& jpeg) {
        jpeg_set_colorspace(&jpeg, stored);
        jpeg_set_quality(&jpeg, 95, TRUE);
    };
    return support::WriteJpeg({SIDE, SIDE, 4, JCS_CMYK}, configure, [&](int) { return row.data(); });
}

TEST(Pictures, InPrintColoursComeOutAsLight) {
    // Each light is its ink times the black, over 255. In the second case blue is 255 * 128 / 255,
    // which is 128, and the other two stay 0.
    const std::pair<std::array<std::uint8_t, 4>, Pixel> cases[] = {
        {{255, 0, 0, 255}, {255, 0, 0, 255}},
        {{0, 0, 255, 128}, {0, 0, 128, 255}},
        {{255, 255, 255, 64}, {64, 64, 64, 255}},
    };
    for (const J_COLOR_SPACE stored : {JCS_CMYK, JCS_YCCK}) {
        for (const auto& [ink, light] : cases) {
            const std::string jpeg = InkJpeg(stored, ink);
            EXPECT_NO_THROW(CheckPicture(jpeg));
            const Pixel pixel = DecodePicture(jpeg).value().At(12, 12);
            EXPECT_NEAR(pixel.r, light.r, 3) << stored;
            EXPECT_NEAR(pixel.g, light.g, 3) << stored;
            EXPECT_NEAR(pixel.b, light.b, 3) << stored;
            EXPECT_EQ(pixel.a, 255);
        }
    }
}

TEST(Pictures, OfOneColourAreNotMistakenForFalseClaims) {
    // Some 4.2 million pixels pack into very few bytes here, much as in a file that lies about its
    // size, and both formats must still be read.
    const Bitmap plain(2732, 1536, {0, 0, 0, 255});
    EXPECT_TRUE(DecodePicture(EncodePng(plain)));
    EXPECT_TRUE(DecodePicture(EncodeJpeg(plain, 1)));
}

TEST(Pictures, ThatAreDamagedFailWithOneLoggedError) {
    const std::string png = EncodePng(Gradient(64, 64)), jpeg = EncodeJpeg(Gradient(256, 256));
    // Taking 6 bytes off the PNG cuts into its closing chunk, which is 12 long. The word oops
    // falls in the middle of the file and leaves both ends whole. A side of 5000 is one that
    // either format can state, and is still refused for these short files.
    const std::pair<std::string, const char*> cases[] = {
        {"", "neither"},
        {"<html>Not found</html>", "neither"},
        {png.substr(0, png.size() - 6), "cut short"},
        {std::string(png).replace(png.size() / 2, 4, "oops"), "Cannot decode"},
        {jpeg.substr(0, jpeg.size() - 200), "cut short"},
        {jpeg.substr(0, 30), "cut short"},
        {PngClaiming(png, 100'000), "claims"},
        {PngClaiming(png, 5000), "claims"},
        {JpegClaiming(jpeg, 60'000), "claims"},
        {JpegClaiming(jpeg, 5000), "claims"},
    };
    for (const auto& [bytes, reason] : cases) {
        std::vector<std::string> errors;
        RedirectLog([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        EXPECT_FALSE(DecodePicture(bytes)) << reason;
        // Damage further in than the header and the ending is found only by decoding.
        if (std::string_view(reason) != "Cannot decode") {
            EXPECT_ANY_THROW(CheckPicture(bytes)) << reason;
        }
        // The redirect refers to errors, which ends with this round of the loop, so it has to be
        // lifted first.
        RedirectLog({});
        // Covers both calls above: decoding logs exactly one error, and the check, which throws,
        // must add none.
        EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(reason)));
    }
}

/// With an application segment after the start that holds `thumbnail`, as a camera's does.
std::string WithThumbnail(std::string jpeg, const std::string& thumbnail) {
    // The two zero bytes need a string of their own, as a literal added here would end at the
    // first of them.
    const std::string segment = "Exif" + std::string(2, '\0') + thumbnail;
    // Goes in after the two bytes of the start marker. A segment's length counts its own two bytes
    // but not its marker, hence the + 2, and has to fit in 16 bits, so only a small thumbnail will
    // do.
    return jpeg.insert(2, "\xFF\xE1" + BigEndian(segment.size() + 2, 2) + segment);
}

TEST(Pictures, InTheFormsThatEncodersWriteAreCheckedAndRead) {
    const Bitmap picture = Gradient(64, 48);
    const auto written = [&](J_COLOR_SPACE stored, const std::function<void(jpeg_compress_struct&)>& more) {
        const auto configure = [&](jpeg_compress_struct& jpeg) {
            jpeg_set_colorspace(&jpeg, stored);
            jpeg_set_quality(&jpeg, 90, TRUE);
            // Comes last, because jpeg_simple_progression chooses its scans by the colour space
            // that is set when it is called.
            more(jpeg);
        };
        // Hands the pixels over in place, which relies on a Pixel being four bytes in the order
        // red, green, blue, alpha.
        const auto row = [&](int y) { return reinterpret_cast<const std::uint8_t*>(&picture.At(0, y)); };
        return support::WriteJpeg({64, 48, sizeof(Pixel), JCS_EXT_RGBA}, configure, row);
    };
    // As cjpeg -progressive and jpegtran -progressive write them.
    const auto progressive = [](jpeg_compress_struct& jpeg) { jpeg_simple_progression(&jpeg); };
    const auto restarts = [](jpeg_compress_struct& jpeg) {
        jpeg_simple_progression(&jpeg);
        jpeg.restart_in_rows = 1;
    };
    const std::string colour = written(JCS_YCbCr, progressive);
    const Pixel sample = picture.At(50, 10);
    // A grey JPEG keeps only lightness, so its red is compared with the weighted sum. The sample
    // is (199, 53, 90), which gives about 101.
    const int red = sample.r, grey = std::lround(0.299 * sample.r + 0.587 * sample.g + 0.114 * sample.b);
    const std::tuple<std::string, const char*, int> forms[] = {
        {EncodeJpeg(picture, 90), "baseline", red},
        {colour, "progressive", red},
        {written(JCS_GRAYSCALE, progressive), "progressive grey", grey},
        {written(JCS_YCbCr, restarts), "progressive with restarts", red},
        {written(JCS_YCbCr, [](jpeg_compress_struct& jpeg) { jpeg.arith_code = TRUE; }), "arithmetic coding",
         red},
        {WithThumbnail(colour, EncodeJpeg(Gradient(16, 12))), "a camera's thumbnail", red},
        {support::WithFillsBeforeMarkers(colour), "fill bytes before its markers", red},
    };
    for (const auto& [jpeg, form, expectedRed] : forms) {
        SCOPED_TRACE(form);
        EXPECT_NO_THROW(CheckPicture(jpeg));
        const Bitmap read = DecodePictureOrThrow(jpeg);
        ASSERT_EQ(read.width, 64);
        EXPECT_NEAR(read.At(50, 10).r, expectedRed, 6);
    }
    // For four inks libjpeg's simple progression writes more scans than for three colours, so of
    // the progressive forms here this one leans hardest on the scan limit.
    std::vector<std::uint8_t> ink(24 * 4, 60);
    const auto printColours = [](jpeg_compress_struct& jpeg) {
        jpeg_set_colorspace(&jpeg, JCS_YCCK);
        jpeg_simple_progression(&jpeg);
    };
    const std::string inProgressivePrintColours =
        support::WriteJpeg({24, 24, 4, JCS_CMYK}, printColours, [&](int) { return ink.data(); });
    EXPECT_NO_THROW(CheckPicture(inProgressivePrintColours));
    EXPECT_EQ(DecodePictureOrThrow(inProgressivePrintColours).width, 24);
}

/// While it lives, libjpeg is allowed a kilobyte, so that it fails with "Backing store not supported" where
/// it would make room for a progressive picture's coefficients: a refusal for any other reason came before.
class JpegRoomDenied {
public:
    // libjpeg reads this variable whenever it creates a decoder, so it governs those made while
    // the object lives. It belongs to the whole process, and the destructor removes it without
    // bringing back an earlier value.
    JpegRoomDenied() { setenv("JPEGMEM", "1", 1); }
    ~JpegRoomDenied() { unsetenv("JPEGMEM"); }
};

TEST(Pictures, InMoreScansThanEncodersWriteAreRefusedBeforeTheyAreRead) {
    // Tall enough that its coefficients cannot be held in the kilobyte.
    const Bitmap picture = Gradient(48, 160);
    const std::string costlyThumbnail = support::JpegInScans(Gradient(8, 8), MAX_JPEG_SCANS + 1);
    const std::string tooMany = fmt::format("more than {} scans", MAX_JPEG_SCANS);
    // The limit itself is still read and one more is not. The ends of the range are tried as well.
    const std::pair<int, bool> counts[] = {
        {1, true}, {MAX_JPEG_SCANS, true}, {MAX_JPEG_SCANS + 1, false}, {support::MOST_SCANS, false}};
    for (const auto& [scans, isRead] : counts) {
        const std::string restarts = support::JpegInScans(picture, scans, 1);
        // Restart markers within a scan's data, and a thumbnail's scans within a segment, are not scans. A
        // fill byte is read as libjpeg reads it; a segment shorter than its own length cannot be read for
        // sure.
        const std::tuple<std::string, const char*, std::string> forms[] = {
            {support::JpegInScans(picture, scans), "plain", isRead ? "" : tooMany},
            {restarts, "a restart every block", isRead ? "" : tooMany},
            {WithThumbnail(support::JpegInScans(picture, scans), costlyThumbnail), "a costly thumbnail",
             isRead ? "" : tooMany},
            {support::WithFillInScanData(restarts), "a fill byte in a scan's data", isRead ? "" : tooMany},
            {support::WithEmptyComment(support::JpegInScans(picture, scans)), "an empty comment first",
             "cannot be read"},
            {support::WithReservedMarkerInScanData(restarts), "a reserved marker in a scan's data",
             "cannot be read"},
        };
        for (const auto& [jpeg, form, refusal] : forms) {
            SCOPED_TRACE(fmt::format("{} scans, {}", scans, form));
            if (refusal.empty()) {
                EXPECT_NO_THROW(CheckPicture(jpeg));
                // The forms differ in their markers and not in the picture they hold, so the
                // pixels must match exactly.
                EXPECT_EQ(DecodePictureOrThrow(jpeg).pixels, DecodePictureOrThrow(restarts).pixels);
                // Stands after the full reads, which it would make fail too. It lasts until the
                // continue leaves this block.
                const JpegRoomDenied denied;
                const auto roomDenied =
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Backing store"));
                EXPECT_THAT([&] { DecodePictureOrThrow(jpeg); }, roomDenied);
                EXPECT_THAT([&] { DecodeHalvedOrThrow(jpeg, [](int, int) { return 4; }); }, roomDenied);
                continue;
            }
            // Found from the markers alone, before any room is made.
            const auto refused = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(refusal));
            EXPECT_THAT([&] { CheckPicture(jpeg); }, refused);
            // If the scans were counted only once decoding had begun, the message would be about
            // the backing store and not this refusal.
            const JpegRoomDenied denied;
            EXPECT_THAT([&] { DecodePictureOrThrow(jpeg); }, refused);
            // Read at an eighth of its size, the least that libjpeg reads, and halved again.
            EXPECT_THAT([&] { DecodeHalvedOrThrow(jpeg, [](int, int) { return 4; }); }, refused);
        }
    }
}

TEST(Pictures, DecodedSmallerAreHalvedAsAskedAndKeepTheirOwnSize) {
    // Odd sides, which halve rounding up. Clear pixels of another colour between the opaque ones must not
    // darken them.
    const Bitmap gradient = Gradient(101, 75);
    Bitmap sparse(101, 75);
    for (int y = 0; y < sparse.height; ++y) {
        for (int x = 0; x < sparse.width; ++x)
            sparse.At(x, y) = (x + y) % 2 ? Pixel{0, 0, 0, 0} : Pixel{200, 50, 50, 255};
    }
    const std::pair<std::string, const char*> files[] = {{EncodeJpeg(gradient, 95), "JPEG"},
                                                         {EncodePng(sparse), "PNG"}};
    for (const auto& [file, form] : files) {
        const Bitmap whole = DecodePictureOrThrow(file);
        // libjpeg itself goes down to an eighth, which is three halvings, so 4 and 5 also try the
        // halving done after it.
        for (int halvings = 0; halvings <= 5; ++halvings) {
            SCOPED_TRACE(fmt::format("{}, halved {} times", form, halvings));
            const HalvedPicture picture = DecodeHalvedOrThrow(file, [&](int width, int height) {
                EXPECT_EQ(std::pair(width, height), std::pair(101, 75))
                    << "asked with the picture's own size";
                return halvings;
            });
            EXPECT_EQ(std::tuple(picture.width, picture.height, picture.halvings),
                      std::tuple(101, 75, halvings));
            // Rounding up once by the whole step equals rounding up at each halving: 101 goes to
            // 51, 26 and 13, and (101 + 7) / 8 is 13 too.
            const int step = 1 << halvings;
            ASSERT_EQ(picture.bitmap.width, (101 + step - 1) / step);
            ASSERT_EQ(picture.bitmap.height, (75 + step - 1) / step);
            // The middle of a block of the halved picture against the middle of that block of the whole.
            const Pixel halved = picture.bitmap.At(picture.bitmap.width / 2, picture.bitmap.height / 2);
            // After three halvings the middle column is 13 / 2 = 6, which covers columns 48 to 55
            // of the whole, and 6 * 8 + 4 picks 52.
            const int centreX = picture.bitmap.width / 2 * step + step / 2,
                      centreY = picture.bitmap.height / 2 * step + step / 2;
            const bool isSparse = form == std::string_view("PNG") && halvings > 0;
            // Half the pixels are clear, so alpha averages to about 128. Colour has to be weighted
            // by alpha to stay at 200, 50, 50; a plain mean would give 100, 25, 25. With no
            // halving, the middle pixel at (50, 37) is itself a clear one.
            const Pixel expected = isSparse ? Pixel{200, 50, 50, 128} : whole.At(centreX, centreY);
            EXPECT_NEAR(halved.r, expected.r, 4);
            EXPECT_NEAR(halved.g, expected.g, 4);
            EXPECT_NEAR(halved.b, expected.b, 4);
            EXPECT_NEAR(halved.a, expected.a, 1);
        }
    }
}

TEST(Pictures, AreScaledToCoverByLosingTwoOppositeEdges) {
    // The picture shrinks by four to 100 by 50 and then loses 25 columns at either side. The left
    // edge so comes from about x = 100, with red near 64, and the right from about x = 299, near
    // 191. No rows are lost, so green keeps its full range.
    const Bitmap square = ScaleToCover(Gradient(400, 200), 50, 50);
    ASSERT_EQ(square.pixels.size(), 50u * 50);
    EXPECT_NEAR(square.At(0, 0).r, 64, 3);
    EXPECT_NEAR(square.At(49, 49).r, 191, 3);
    EXPECT_NEAR(square.At(0, 0).g, 0, 3);
    EXPECT_NEAR(square.At(49, 49).g, 252, 3);
    EXPECT_EQ(square.At(49, 49).a, 255);
}

}  // namespace
}  // namespace platform
