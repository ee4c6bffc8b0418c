#include "platform/archive.h"

#include <fmt/core.h>
#include <lzma.h>
#include <zip.h>

#include <array>
#include <filesystem>
#include <memory>

#include "platform/replacement.h"

namespace platform {
namespace {

constexpr std::size_t CHUNK_BYTES = 64 * 1024;

constexpr std::size_t LZMA_LENGTH_OFFSET = 5;
constexpr std::size_t LZMA_LENGTH_BYTES = 8;
/// Room for the largest dictionary that the usual presets ask for, 64 MiB.
constexpr std::uint64_t LZMA_MEMORY_LIMIT = 96 << 20;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

FileError Unreadable(std::string_view name, std::string_view reason) {
    return FileError(fmt::format("Cannot unpack \"{}\": {}", name, reason));
}

Zip OpenZip(const std::string& path) {
    int code = 0;
    Zip zip(zip_open(path.c_str(), ZIP_RDONLY, &code), zip_discard);
    if (zip) return zip;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw Unreadable(path, reason);
}

/// The entry's attributes are never looked at, so one that claims to be a link becomes a plain file.
/// Answers its size.
std::size_t ExtractEntry(zip_t* zip, zip_uint64_t index, const std::string& name, const std::string& folder) {
    const std::string target = PathInside(folder, std::filesystem::path(name).lexically_normal().string());
    if (IsFolder(target)) throw Unreadable(name, "a folder has that name");
    const ZipEntry entry(zip_fopen_index(zip, index, 0), zip_fclose);
    if (!entry) throw Unreadable(name, zip_strerror(zip));

    Replacement file(target);
    std::array<char, CHUNK_BYTES> chunk;
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        if (count < 0) throw Unreadable(name, zip_file_strerror(entry.get()));
        file.Write({chunk.data(), static_cast<std::size_t>(count)});
    }
    file.Commit(Durability::Cached);
    return FileSize(target);
}

struct LzmaCoder {
    lzma_stream stream = LZMA_STREAM_INIT;

    ~LzmaCoder() { lzma_end(&stream); }

    /// The output grows as it is produced, whatever length the input declares.
    std::optional<std::string> Run(std::string_view input, std::size_t limit) {
        stream.next_in = reinterpret_cast<const std::uint8_t*>(input.data());
        stream.avail_in = input.size();
        std::string output;
        std::array<char, CHUNK_BYTES> chunk;
        lzma_ret state = LZMA_OK;
        while (state == LZMA_OK) {
            stream.next_out = reinterpret_cast<std::uint8_t*>(chunk.data());
            stream.avail_out = chunk.size();
            state = lzma_code(&stream, LZMA_FINISH);
            if (stream.total_out > limit) return std::nullopt;
            output.append(chunk.data(), chunk.size() - stream.avail_out);
        }
        if (state != LZMA_STREAM_END) return std::nullopt;
        return output;
    }
};

}  // namespace

struct ZipExtraction::State {
    Zip zip;
    std::string archivePath, folder;
    zip_int64_t next = 0;
};

ZipExtraction::ZipExtraction(const std::string& archivePath, const std::string& folder,
                             const std::string& password)
    : state(new State{OpenZip(archivePath), archivePath, folder}) {
    if (!password.empty()) zip_set_default_password(state->zip.get(), password.c_str());
    MakeFolder(folder);
}

ZipExtraction::~ZipExtraction() = default;

bool ZipExtraction::Advance(std::size_t bytes) {
    zip_t* zip = state->zip.get();
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (std::size_t written = 0; state->next < count && written < bytes; ++state->next) {
        const char* name = zip_get_name(zip, state->next, ZIP_FL_ENC_GUESS);
        if (!name) throw Unreadable(state->archivePath, zip_strerror(zip));
        if (!std::string_view(name).ends_with('/'))
            written += ExtractEntry(zip, state->next, name, state->folder);
    }
    return state->next < count;
}

void ExtractZip(const std::string& archivePath, const std::string& folder, const std::string& password) {
    ZipExtraction(archivePath, folder, password).Advance(SIZE_MAX);
}

std::string LzmaCompress(std::string_view bytes) {
    constexpr std::uint32_t QUICK_PRESET = 2;
    lzma_options_lzma options;
    lzma_lzma_preset(&options, QUICK_PRESET);
    LzmaCoder coder;
    if (lzma_alone_encoder(&coder.stream, &options) != LZMA_OK) throw std::bad_alloc();
    std::string stream = coder.Run(bytes, std::string::npos).value();
    // The library writes "length unknown", which not every reader of the format accepts.
    for (std::size_t i = 0; i < LZMA_LENGTH_BYTES; ++i) {
        stream[LZMA_LENGTH_OFFSET + i] =
            static_cast<char>(static_cast<std::uint64_t>(bytes.size()) >> (8 * i));
    }
    return stream;
}

std::optional<std::string> LzmaDecompress(std::string_view stream, std::size_t limit) {
    LzmaCoder coder;
    if (lzma_alone_decoder(&coder.stream, LZMA_MEMORY_LIMIT) != LZMA_OK) return std::nullopt;
    return coder.Run(stream, limit);
}

}  // namespace platform
