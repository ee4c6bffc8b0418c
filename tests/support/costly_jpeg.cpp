/*
 * Produces JPEG data that is unusually laborious or unusual in form for a decoder. JpegInScans
 * compresses a picture in a chosen number of scans, following the script that ScriptOf lays out.
 * The other public functions take the bytes of a finished JPEG and insert a few more, finding
 * their place by the 0xFF that begins each marker.
 */
#include "support/costly_jpeg.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "support/jpeg_writing.h"

namespace support {
namespace {

constexpr int TOP_BIT = 10, AC_COEFFICIENTS = 63, COLOURS = 3;

/// From the top bit of every coefficient down to the lowest: all colours' DC at once, then one AC coefficient
/// of one colour a scan.
std::vector<jpeg_scan_info> ScriptOf(int scans) {
    // The full script has 11 bits times 1 + 3 * 63 scans, which is 2090. A smaller number keeps
    // just the beginning, which is still a valid script because the DC scan comes before any AC
    // scan of its colours.
    std::vector<jpeg_scan_info> script;
    const auto add = [&](int colours, int first, int bit, int coefficient) {
        // Only the first comps_in_scan indices count, so those past the last colour do no harm. A
        // coefficient's first scan has Ah 0; each later one refines the bit above, so Ah is Al +
        // 1.
        jpeg_scan_info scan{.comps_in_scan = colours,
                            .component_index = {first, first + 1, first + 2, 0},
                            .Ss = coefficient,
                            .Se = coefficient,
                            .Ah = bit == TOP_BIT ? 0 : bit + 1,
                            .Al = bit};
        if (static_cast<int>(script.size()) < scans) script.push_back(scan);
    };
    for (int bit = TOP_BIT; bit >= 0; --bit) {
        add(COLOURS, 0, bit, 0);
        for (int colour = 0; colour < COLOURS; ++colour) {
            for (int coefficient = 1; coefficient <= AC_COEFFICIENTS; ++coefficient)
                add(1, colour, bit, coefficient);
        }
    }
    return script;
}

std::size_t StartOfFirstScanData(const std::string& jpeg) {
    const std::size_t header = jpeg.find("\xFF\xDA");
    if (header == std::string::npos) throw std::invalid_argument("a JPEG without a scan");
    // The two bytes after the marker give the header's length, high byte first and counting
    // themselves. With length 12 the data starts 14 bytes after the marker's beginning. The casts
    // keep bytes above 0x7F from turning negative.
    return header + 2 +
           (static_cast<std::uint8_t>(jpeg[header + 2]) << 8 | static_cast<std::uint8_t>(jpeg[header + 3]));
}

}  // namespace

std::string WithEmptyComment(std::string jpeg) {
    // Goes in behind the two-byte start marker. The length 4 is spelled out because the text holds
    // zero bytes, where a plain conversion would stop.
    return jpeg.insert(2, std::string("\xFF\xFE\0\0", 4));
}

std::string WithFillInScanData(std::string jpeg) {
    for (std::size_t at = jpeg.find('\xFF', StartOfFirstScanData(jpeg)); at + 1 < jpeg.size();
         at = jpeg.find('\xFF', at + 1)) {
        const auto next = static_cast<std::uint8_t>(jpeg[at + 1]);
        // These followers mark an 0xFF inside scan data. FF 00 becomes FF FF 00, and FF D0 becomes
        // FF FF D0.
        if (next == 0 || (next >= 0xD0 && next <= 0xD7)) return jpeg.insert(at, 1, '\xFF');
    }
    throw std::invalid_argument("a JPEG whose scans hold neither a stuffed zero nor a restart");
}

std::string WithReservedMarkerInScanData(std::string jpeg) {
    constexpr std::size_t MARKER_BYTES = 2, LONGEST_SEGMENT = 0xFFFF;
    const std::size_t restart = jpeg.find("\xFF\xD0", StartOfFirstScanData(jpeg));
    if (restart == std::string::npos) throw std::invalid_argument("a JPEG without restarts");
    // The length is read from the bytes after the marker; it ends the segment at the farthest scan or end
    // marker that it can reach.
    const std::size_t lengthAt = restart + MARKER_BYTES;
    // Starting here keeps the length within its two bytes: the farthest landing gives exactly
    // 0xFFFF.
    std::size_t landing = std::min(restart + LONGEST_SEGMENT - MARKER_BYTES, jpeg.size() - MARKER_BYTES);
    while (landing > restart &&
           !(jpeg.compare(landing, 2, "\xFF\xDA") == 0 || jpeg.compare(landing, 2, "\xFF\xD9") == 0))
        --landing;
    // The four inserted bytes shift the landing, and the length counts from its own first byte.
    // With the restart at 1000 and the landing at 5000 it is 5004 - 1002 = 4002, written as 0F A2.
    const std::size_t length = landing + 2 * MARKER_BYTES - lengthAt;
    return jpeg.insert(
        restart, std::string("\xFF\x05") + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF));
}

std::string WithFillsBeforeMarkers(const std::string& jpeg) {
    // libjpeg writes 0xFF elsewhere only with a stuffed zero or a restart after it.
    constexpr std::string_view MARKERS = "\xC4\xDA\xDB\xD9";
    std::string filled;
    for (const char byte : jpeg) {
        // FF DA becomes FF FF FF DA. The start marker is not in the list, so the file still begins
        // as before.
        if (!filled.empty() && filled.back() == '\xFF' && MARKERS.find(byte) != MARKERS.npos)
            filled += "\xFF\xFF";
        filled += byte;
    }
    return filled;
}

std::string JpegInScans(const platform::Bitmap& picture, int scans, int restartBlocks) {
    // MOST_SCANS must not exceed what ScriptOf can lay out, for num_scans tells libjpeg to read
    // that many entries.
    if (scans < 1 || scans > MOST_SCANS) throw std::invalid_argument("no such number of scans");
    const std::vector<jpeg_scan_info> script = ScriptOf(scans);
    const auto configure = [&](jpeg_compress_struct& jpeg) {
        jpeg_set_quality(&jpeg, 90, TRUE);
        // libjpeg is given only a pointer, so the script has to live until WriteJpeg returns.
        jpeg.scan_info = script.data();
        jpeg.num_scans = scans;
        jpeg.restart_interval = restartBlocks;
    };
    const auto row = [&](int y) { return reinterpret_cast<const std::uint8_t*>(&picture.At(0, y)); };
    return WriteJpeg({picture.width, picture.height, sizeof(platform::Pixel), JCS_EXT_RGBA}, configure, row);
}

}  // namespace support
