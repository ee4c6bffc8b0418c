/*
 * Unpacks zip archives into a folder, at one go or on a thread, and packs and unpacks LZMA streams
 * in memory. A zip is first surveyed from its directory, which yields one target per entry;
 * Advance then walks those targets and streams each entry into a replacement file that is
 * committed once its length proves right. ZipUnpacking runs several such extractions on its own
 * thread: it surveys them all, checks the room, writes, decodes the pictures and may remove the
 * archives. The frame loop asks IsDone and then calls Finish, which rethrows what the thread
 * caught.
 */
#include "platform/archive.h"

#include <fmt/core.h>
#include <lzma.h>
#include <zip.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>

#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/replacement.h"

namespace platform {
namespace {

// The size of one read from an entry, of one round of LZMA output, and of one step of the
// unpacking thread between two looks at its stop token.
constexpr std::size_t CHUNK_BYTES = 64 * 1024;
/// Of archives, as a driven game unpacks them.
constexpr double PACED_BYTES_PER_SECOND = 32 << 20;
/// Unpackings whose thread has yet to end its work, counted from before the thread starts.
std::atomic<int> unpackingsUnderWay = 0;

// The length field follows the five bytes of properties; LzmaCompress overwrites these eight
// bytes.
constexpr std::size_t LZMA_LENGTH_OFFSET = 5;
constexpr std::size_t LZMA_LENGTH_BYTES = 8;
/// Room for the largest dictionary that the usual presets ask for, 64 MiB.
constexpr std::uint64_t LZMA_MEMORY_LIMIT = 96 << 20;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// Returns the error instead of throwing it, so that the throw stands at the place that fails. The
// name may be an entry's or an archive's.
FileError Unreadable(std::string_view name, std::string_view reason) {
    return FileError(fmt::format("Cannot unpack \"{}\": {}", name, reason));
}

Zip OpenZip(const std::string& path) {
    int code = 0;
    // When opening fails there is no archive to ask for the reason, so libzip's code is turned
    // into text through an error object of its own, which must be finished before the throw.
    Zip zip(zip_open(path.c_str(), ZIP_RDONLY, &code), zip_discard);
    if (zip) return zip;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw Unreadable(path, reason);
}

// For messages: 1572864 bytes read "1.5 MB", while anything below 1048576 is given in plain bytes.
std::string Size(std::uint64_t bytes) {
    constexpr std::uint64_t MEGABYTE = 1 << 20;
    if (bytes < MEGABYTE) return fmt::format("{} bytes", bytes);
    return fmt::format("{:.1f} MB", static_cast<double>(bytes) / MEGABYTE);
}

/// An entry being written. Its attributes are never looked at, so one that claims to be a link becomes a
/// plain file.
struct OpenEntry {
    OpenEntry(std::string name, ZipEntry entry, const std::string& target, std::uint64_t declared)
        : name(std::move(name)), entry(std::move(entry)), file(target), declared(declared) {}

    std::string name;
    ZipEntry entry;
    Replacement file;
    std::uint64_t declared = 0, written = 0;

    /// Answers the bytes written; none at the end, when the file takes its place.
    std::size_t WriteSome() {
        std::array<char, CHUNK_BYTES> chunk;
        const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size());
        if (count < 0) throw Unreadable(name, zip_file_strerror(entry.get()));
        written += static_cast<std::uint64_t>(count);
        // Tested before the chunk is written, so with 100 bytes declared a read that brings the
        // total to 101 never reaches the file.
        if (written > declared)
            throw Unreadable(name, fmt::format("it holds more than the {} that it declares", Size(declared)));
        if (count > 0) {
            file.Write({chunk.data(), static_cast<std::size_t>(count)});
        } else {
            // An entry that ends short throws before Commit, so the file it was to replace is not
            // exchanged for a truncated one.
            if (written != declared) throw Unreadable(name, "it holds less than it declares");
            file.Commit(Durability::Cached);
        }
        return static_cast<std::size_t>(count);
    }
};

// Owns the coder's memory. The stream starts from LZMA_STREAM_INIT, so lzma_end may run even when
// setting up the coder failed.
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
            // LZMA_FINISH from the first call, as the whole input is already there. A stream cut
            // short ends in an error state once no progress is possible, so the loop does not
            // spin.
            state = lzma_code(&stream, LZMA_FINISH);
            // Checked before appending, so the output never exceeds the limit; exactly `limit`
            // bytes are accepted.
            if (stream.total_out > limit) return std::nullopt;
            output.append(chunk.data(), chunk.size() - stream.avail_out);
        }
        if (state != LZMA_STREAM_END) return std::nullopt;
        return output;
    }
};

}  // namespace

struct ZipExtraction::State {
    /// Where an entry's file goes, and what it declares that it holds.
    struct Target {
        std::string path;
        std::uint64_t bytes = 0;
    };

    Zip zip;
    std::string archivePath, folder;
    ZipLimits limits;
    /// All that are written when there is none.
    std::optional<std::set<std::string>> wanted;
    /// By entry, in archive order: no path for one that is not written.
    std::vector<Target> targets;
    std::uint64_t declared = 0;
    std::size_t next = 0;
    // Declared after `zip`, so an entry still open is closed before its archive is discarded.
    std::optional<OpenEntry> current;

    void Select(const ZipSelection& selection);
    void Survey();
    Target SurveyEntry(zip_int64_t index, std::set<std::string>& taken);
    std::string Name(zip_uint64_t index) const;
    void Open(std::size_t index);
};

void ZipExtraction::State::Select(const ZipSelection& selection) {
    // No selection leaves `wanted` unset, and everything is written; an empty selection sets it to
    // an empty set, and nothing is.
    if (!selection) return;
    wanted.emplace();
    for (const std::string& each : *selection) wanted->insert(PathInside(folder, each));
}

/// Everything that can be known from the archive's directory is checked before anything is written.
void ZipExtraction::State::Survey() {
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (static_cast<std::uint64_t>(count) > limits.entries) {
        throw Unreadable(archivePath, fmt::format("it holds {} entries, more than the {} that it may", count,
                                                  limits.entries));
    }
    std::set<std::string> taken;
    // One target per entry, even for those passed over, because Open uses the same index for
    // `targets` and for the archive.
    for (zip_int64_t index = 0; index < count; ++index) targets.push_back(SurveyEntry(index, taken));
}

/// No path for a folder, or for an entry that is not wanted: it is passed over unread.
ZipExtraction::State::Target ZipExtraction::State::SurveyEntry(zip_int64_t index,
                                                               std::set<std::string>& taken) {
    const std::string name = Name(index);
    if (name.ends_with('/')) return {};
    // Normalised first, so that "a/./b.png" and "a/b.png" give one target and count as duplicates
    // below. This comes before the test of `wanted`, so a name that leads outside is refused even
    // when nobody asked for it.
    std::string target = PathInside(folder, std::filesystem::path(name).lexically_normal().string());
    if (wanted && !wanted->contains(target)) return {};
    zip_stat_t stat;
    if (zip_stat_index(zip.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw Unreadable(name, zip_strerror(zip.get()));
    if (stat.size > limits.entryBytes) {
        throw Unreadable(name, fmt::format("it would unpack to {}, more than the {} that any entry may",
                                           Size(stat.size), Size(limits.entryBytes)));
    }
    // Entries passed over have returned by now, so they count towards neither the total nor the
    // duplicates.
    declared += stat.size;
    if (declared > limits.totalBytes) {
        throw Unreadable(archivePath, fmt::format("it would unpack to more than the {} that it may",
                                                  Size(limits.totalBytes)));
    }
    if (!taken.insert(target).second) throw Unreadable(name, "an earlier entry has that name");
    return {std::move(target), stat.size};
}

std::string ZipExtraction::State::Name(zip_uint64_t index) const {
    const char* name = zip_get_name(zip.get(), index, ZIP_FL_ENC_GUESS);
    if (!name) throw Unreadable(archivePath, zip_strerror(zip.get()));
    return name;
}

void ZipExtraction::State::Open(std::size_t index) {
    // `declared` is this entry's size here and hides the member of that name, which is the
    // archive's total.
    const auto& [target, declared] = targets[index];
    const std::string name = Name(index);
    if (IsFolder(target)) throw Unreadable(name, "a folder has that name");
    ZipEntry entry(zip_fopen_index(zip.get(), index, 0), zip_fclose);
    if (!entry) throw Unreadable(name, zip_strerror(zip.get()));
    current.emplace(name, std::move(entry), target, declared);
}

ZipExtraction::ZipExtraction(const std::string& archivePath, const std::string& folder,
                             const std::string& password, ZipLimits limits, const ZipSelection& selection)
    : state(new State{
          .zip = OpenZip(archivePath), .archivePath = archivePath, .folder = folder, .limits = limits}) {
    // Must precede the first zip_fopen_index, which takes the archive's default password.
    if (!password.empty()) zip_set_default_password(state->zip.get(), password.c_str());
    state->Select(selection);
    state->Survey();
    // After the survey, so an archive refused there does not cause the folder to be made.
    MakeFolder(folder);
}

// Defined here because State is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
ZipExtraction::~ZipExtraction() = default;

std::uint64_t ZipExtraction::DeclaredBytes() const {
    return state->declared;
}

std::uint64_t ZipExtraction::DiskBytes(std::uint64_t blockBytes) const {
    std::uint64_t blocks = 0;
    for (const auto& [path, bytes] : state->targets) {
        // Rounded up, plus one: 10000 bytes in blocks of 4096 take 3 + 1 = 4 blocks, and an empty
        // file takes 1.
        if (!path.empty()) blocks += (bytes + blockBytes - 1) / blockBytes + 1;
    }
    return blocks * blockBytes;
}

std::vector<std::string> ZipExtraction::Targets() const {
    std::vector<std::string> targets;
    for (const auto& [path, bytes] : state->targets) {
        if (!path.empty()) targets.push_back(path);
    }
    return targets;
}

// Goes on with the entry that the last call left open. The amount may be overshot by less than a
// chunk, and reaching it answers true even if the last byte is out, so callers must go on until
// false: the read that finds the end is what commits a file.
bool ZipExtraction::Advance(std::size_t bytes) {
    for (std::size_t written = 0; written < bytes;) {
        if (!state->current) {
            while (state->next < state->targets.size() && state->targets[state->next].path.empty())
                ++state->next;
            if (state->next == state->targets.size()) return false;
            state->Open(state->next++);
        }
        const std::size_t some = state->current->WriteSome();
        // Zero bytes mean that the entry has ended and its file is committed; the next round opens
        // the one after it.
        if (some == 0) state->current.reset();
        written += some;
    }
    return true;
}

void ExtractZip(const std::string& archivePath, const std::string& folder, const std::string& password,
                ZipLimits limits, const ZipSelection& selection) {
    ZipExtraction extraction(archivePath, folder, password, limits, selection);
    // The constructor has made the folder by now, so its disk can be asked for block size and free
    // space.
    RequireRoom(folder, extraction.DiskBytes(BlockBytes(folder)));
    extraction.Advance(SIZE_MAX);
}

// Exactly enough room passes. ENOSPC is what marks the error as a full disk, for callers that tell
// the player so.
void RequireRoom(const std::string& folder, std::uint64_t bytes) {
    const std::uint64_t freeBytes = FreeSpace(folder);
    if (freeBytes >= bytes) return;
    throw FileError(fmt::format("Cannot unpack into \"{}\": it needs {}, and the disk has {} free", folder,
                                Size(bytes), Size(freeBytes)),
                    ENOSPC);
}

namespace {

/// A missing archive takes no time: it fails at once.
double PacedSeconds(const std::vector<std::string>& archives) {
    std::uint64_t bytes = 0;
    for (const std::string& archive : archives) bytes += FileSize(archive);
    // Archives of 64 MiB together take 2 seconds.
    return static_cast<double>(bytes) / PACED_BYTES_PER_SECOND;
}

}  // namespace

ZipUnpacking::ZipUnpacking(Order order)
    : order(std::move(order)), due(Due::In(PacedSeconds(this->order.archives))) {
    ++unpackingsUnderWay;
    try {
        thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    } catch (...) {
        // Run never started, so its own countdown will not happen.
        --unpackingsUnderWay;
        throw;
    }
}

// The thread is the last member and goes first: std::jthread asks it to stop and joins it while
// the members that Run uses still exist.
ZipUnpacking::~ZipUnpacking() = default;

void ZipUnpacking::Finish() const {
    // `failure` has no lock. Run writes it before setting `done`, so it may be read once IsDone
    // has answered true.
    if (failure) std::rethrow_exception(failure);
}

bool ZipUnpacking::IsDone() const {
    if (!due.IsPaced()) return done;
    // When paced, the answer stays false until the due time even if the thread has finished
    // earlier, so the pace depends on the archives' size and not on the machine.
    if (!due.Reached()) return false;
    AwaitResult([this] { return done.load(); },
                [this] { return fmt::format("Unpacking into \"{}\"", order.folder); });
    return true;
}

bool ZipUnpacking::AnyUnderWay() {
    return unpackingsUnderWay > 0;
}

void ZipUnpacking::Run(const std::stop_token& stop) {
    // Counts down on each way out, the early returns on a stop included. Being the first local, it
    // goes last, after the extractions are closed.
    const struct Ending {
        ~Ending() { --unpackingsUnderWay; }
    } ending;
    try {
        {
            // Lives in a block of its own so that the archives are closed before the pictures are
            // checked and the archives removed.
            const Extractions extractions = Survey();
            RequireRoomFor(extractions);
            for (const auto& extraction : extractions) {
                while (extraction->Advance(CHUNK_BYTES)) {
                    // A stop returns without setting `done`; it is requested when the object is
                    // being destroyed and nobody will ask any more.
                    if (stop.stop_requested()) return;
                }
            }
        }
        CheckPictures(stop);
        if (stop.stop_requested()) return;
        if (order.removeArchives) {
            for (const std::string& archive : order.archives) RemoveFile(archive);
        }
    } catch (...) {
        // An exception that left the thread's function would end the process, so it is kept for
        // Finish.
        failure = std::current_exception();
    }
    done = true;
}

/// Opens every archive and checks what their directories declare, together, before anything is written.
ZipUnpacking::Extractions ZipUnpacking::Survey() const {
    Extractions extractions;
    std::uint64_t declared = 0;
    std::set<std::string> taken;
    for (const std::string& archive : order.archives) {
        // `pictures` becomes a selection that is always present, so an empty list writes nothing
        // rather than everything.
        extractions.push_back(
            std::make_unique<ZipExtraction>(archive, order.folder, "", order.limits, order.pictures));
        for (const std::string& target : extractions.back()->Targets()) {
            if (!taken.insert(target).second) {
                throw Unreadable(std::filesystem::path(target).lexically_relative(order.folder).string(),
                                 "an entry of an earlier archive has that name");
            }
        }
        declared += extractions.back()->DeclaredBytes();
        // Each archive has already passed this limit alone. With a limit of 100 MB, two of 60 MB
        // each pass singly, and the second is refused here at 120.
        if (declared > order.limits.totalBytes) {
            throw Unreadable(archive, fmt::format("with the others it would unpack to more than {}",
                                                  Size(order.limits.totalBytes)));
        }
    }
    return extractions;
}

/// In the disk's whole blocks, with what must be left free afterwards.
void ZipUnpacking::RequireRoomFor(const Extractions& extractions) const {
    const std::uint64_t blockBytes = BlockBytes(order.folder);
    // Starts from the spare bytes, so the one comparison in RequireRoom covers both the files and
    // what must remain free.
    std::uint64_t diskBytes = order.spareBytes;
    for (const auto& extraction : extractions) diskBytes += extraction->DiskBytes(blockBytes);
    RequireRoom(order.folder, diskBytes);
}

void ZipUnpacking::CheckPictures(const std::stop_token& stop) const {
    for (const std::string& picture : order.pictures) {
        if (stop.stop_requested()) return;
        const std::optional<std::string> bytes = ReadFile(PathInside(order.folder, picture));
        if (!bytes) {
            if (order.needsEveryPicture) throw Unreadable(picture, "the archives lack it");
            continue;
        }
        try {
            // Decoded for the exception alone; the picture itself is dropped. Failures that are no
            // std::runtime_error, such as lack of memory, pass through under their own type.
            DecodePictureOrThrow(*bytes);
        } catch (const std::runtime_error& reason) {
            throw Unreadable(picture, fmt::format("it is no whole picture: {}", reason.what()));
        }
    }
}

std::string LzmaCompress(std::string_view bytes) {
    constexpr std::uint32_t QUICK_PRESET = 2;
    lzma_options_lzma options;
    lzma_lzma_preset(&options, QUICK_PRESET);
    LzmaCoder coder;
    if (lzma_alone_encoder(&coder.stream, &options) != LZMA_OK) throw std::bad_alloc();
    // Without a limit, a missing result means that the encoder failed, and value() then throws.
    std::string stream = coder.Run(bytes, std::string::npos).value();
    // The library writes "length unknown", which not every reader of the format accepts.
    for (std::size_t i = 0; i < LZMA_LENGTH_BYTES; ++i) {
        // Lowest byte first: a length of 300 is stored as 44, 1 and six zeros. The cast to 64 bits
        // keeps shifts of up to 56 defined where size_t is narrower.
        stream[LZMA_LENGTH_OFFSET + i] =
            static_cast<char>(static_cast<std::uint64_t>(bytes.size()) >> (8 * i));
    }
    return stream;
}

std::optional<std::string> LzmaDecompress(std::string_view stream, std::size_t limit) {
    LzmaCoder coder;
    // A stream whose dictionary needs more than the memory limit fails inside Run and gives none,
    // like a damaged one.
    if (lzma_alone_decoder(&coder.stream, LZMA_MEMORY_LIMIT) != LZMA_OK) return std::nullopt;
    return coder.Run(stream, limit);
}

}  // namespace platform
