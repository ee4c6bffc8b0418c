/*
 * Builds zip archives as strings in two ways. ZipOf lets libzip write a file into a temporary
 * folder and reads it back. DeflatedZipOf lays out the bytes itself, so an entry can state a false
 * size, repeat a name or pose as a link. It grows the entries and the central directory side by
 * side and joins them last, since the directory records where each entry starts.
 */
#include "support/zip_bytes.h"

#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include <stdexcept>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace support {

namespace {

constexpr std::uint32_t LOCAL_HEADER = 0x04034b50;
constexpr std::uint32_t CENTRAL_HEADER = 0x02014b50;
constexpr std::uint32_t DIRECTORY_END = 0x06054b50;
constexpr std::uint16_t VERSION = 20;
/// Made on a Unix system, so that the attributes can name a link.
constexpr std::uint16_t MADE_ON_UNIX = 3 << 8 | VERSION;
constexpr std::uint16_t UTF8_NAME = 1 << 11;
constexpr std::uint16_t DEFLATED = 8;
// The day is in the low five bits, the month in the next four and the years since 1980 above: 1 <<
// 5 | 1.
constexpr std::uint16_t FIRST_DAY_OF_1980 = 0x21;
constexpr std::size_t CHUNK = 1 << 20;

// Writes the lowest byte first, as zip demands: 0x0403 in two bytes becomes 03 04. Higher bytes of
// the value are dropped.
void Put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> 8 * i);
}

struct Deflated {
    std::string bytes;
    std::uint32_t crc = 0;
    std::uint64_t size = 0;
};

Deflated Deflate(const ZipPart& part) {
    z_stream stream{};
    // Negative window bits give a raw stream without zlib's header and checksum, which is what a
    // zip entry holds.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflate");
    Deflated out;
    std::string buffer(CHUNK, '\0');
    const auto feed = [&](const char* data, std::size_t size, int flush) {
        // Without bytes, crc32 would answer its starting value.
        if (size > 0)
            out.crc = static_cast<std::uint32_t>(crc32(out.crc, reinterpret_cast<const Bytef*>(data), size));
        out.size += size;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        stream.avail_in = static_cast<uInt>(size);
        // A full buffer can mean that more output is waiting, so this repeats until some room is
        // left.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.bytes.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    feed(part.bytes.data(), part.bytes.size(), Z_NO_FLUSH);
    const std::string zeros(CHUNK, '\0');
    for (std::uint64_t left = part.zeros; left > 0;) {
        const std::size_t some = std::min<std::uint64_t>(left, CHUNK);
        feed(zeros.data(), some, Z_NO_FLUSH);
        left -= some;
    }
    feed(nullptr, 0, Z_FINISH);
    deflateEnd(&stream);
    return out;
}

/// The fields that the local and the central header share.
std::string Common(const ZipPart& part, const Deflated& data) {
    std::string out;
    Put(out, VERSION, 2);
    Put(out, UTF8_NAME, 2);
    Put(out, DEFLATED, 2);
    Put(out, 0, 2);
    Put(out, FIRST_DAY_OF_1980, 2);
    Put(out, data.crc, 4);
    Put(out, static_cast<std::uint32_t>(data.bytes.size()), 4);
    // Both headers get the same claim; the deflated bytes and the checksum stay true to the real
    // content.
    Put(out, part.declaredSize.value_or(static_cast<std::uint32_t>(data.size)), 4);
    Put(out, static_cast<std::uint32_t>(part.name.size()), 2);
    Put(out, 0, 2);
    return out;
}

}  // namespace

std::string ZipOf(const std::map<std::string, std::string>& files) {
    const TempFolder folder;
    const std::string path = folder / "made.zip";
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : files) {
        // The 0 leaves the bytes with the map, and libzip reads them only in zip_close, so `files`
        // must live until then.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        zip_set_file_compression(zip, zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8), ZIP_CM_STORE,
                                 0);
    }
    zip_close(zip);
    return platform::ReadFile(path).value();
}

std::string DeflatedZipOf(const std::vector<ZipPart>& parts) {
    std::string archive, directory;
    // Entries alike are deflated once.
    std::map<std::pair<std::string, std::uint64_t>, Deflated> made;
    for (const ZipPart& part : parts) {
        // Name, declared size and link mark stay out of the key because they do not change the
        // deflated bytes.
        auto [at, isNew] = made.try_emplace({part.bytes, part.zeros});
        if (isNew) at->second = Deflate(part);
        const Deflated& data = at->second;
        const std::string common = Common(part, data);

        Put(directory, CENTRAL_HEADER, 4);
        Put(directory, MADE_ON_UNIX, 2);
        directory += common;
        Put(directory, 0, 2 + 2 + 2);
        Put(directory, static_cast<std::uint32_t>(part.isLink ? S_IFLNK | 0777 : S_IFREG | 0644) << 16, 4);
        // The offset of this entry's local header, so it must be taken before the entry is
        // appended below.
        Put(directory, static_cast<std::uint32_t>(archive.size()), 4);
        directory += part.name;

        Put(archive, LOCAL_HEADER, 4);
        archive += common + part.name + data.bytes;
    }
    const auto offset = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    Put(archive, DIRECTORY_END, 4);
    Put(archive, 0, 4);
    Put(archive, static_cast<std::uint32_t>(parts.size()), 2);
    Put(archive, static_cast<std::uint32_t>(parts.size()), 2);
    Put(archive, static_cast<std::uint32_t>(directory.size()), 4);
    Put(archive, offset, 4);
    Put(archive, 0, 2);
    return archive;
}

}  // namespace support
