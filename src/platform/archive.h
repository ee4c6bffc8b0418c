/// Zip archives and LZMA streams.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/pacing.h"

namespace platform {

/// What archives may unpack to. The sizes that an archive declares are checked against these before anything
/// is written, and the bytes inflated are counted against the declared sizes, which can lie.
struct ZipLimits {
    std::uint64_t entryBytes = UINT64_MAX;
    std::uint64_t totalBytes = UINT64_MAX;
    /// Of every kind, whether it would be written or not.
    std::uint64_t entries = UINT64_MAX;
};

/// When given, the only paths below the folder that an archive may write: any other entry is passed over
/// unread, unless its name leads outside.
using ZipSelection = std::optional<std::vector<std::string>>;

/// Writes every file entry below `folder`, or those of `selection`, in archive order, each replacing its file
/// whole. Folder entries are skipped and nothing becomes a link. Throws FileError at a damaged entry, one
/// that leads outside, one that has the name of an earlier one, one beyond the limits, and when the disk has
/// no room for them all.
void ExtractZip(const std::string& archivePath, const std::string& folder, const std::string& password = {},
                ZipLimits limits = {}, const ZipSelection& selection = std::nullopt);

/// The same in steps, for an archive that is too large for one go. The room on the disk is the caller's to
/// check, against `DiskBytes`.
class ZipExtraction {
public:
    ZipExtraction(const std::string& archivePath, const std::string& folder, const std::string& password = {},
                  ZipLimits limits = {}, const ZipSelection& selection = std::nullopt);
    ~ZipExtraction();

    /// Of the file entries that it writes; never beyond the limits.
    std::uint64_t DeclaredBytes() const;
    /// What their files take on a disk that hands out room in blocks of `blockBytes`: whole blocks for the
    /// bytes, and one more a file for its name, its record and the map of a large one's blocks.
    std::uint64_t DiskBytes(std::uint64_t blockBytes) const;
    /// Where the file entries that it writes go, in archive order.
    std::vector<std::string> Targets() const;
    /// Writes until about `bytes` have been written. False when nothing is left.
    bool Advance(std::size_t bytes);

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Throws a FileError that counts as a full disk when `folder` lies on one with less than `bytes` free.
void RequireRoom(const std::string& folder, std::uint64_t bytes);

/// Archives unpacked in turn into one folder on a thread of their own, so that the frame loop only looks at
/// whether they are done. A driven game sees them done at a pace set by their size. No two archives may hold
/// an entry of one name, as no archive may twice. Dropping it stops the thread at its next step and waits for
/// it; what was written until then stays for the caller to clear.
class ZipUnpacking {
public:
    struct Order {
        std::vector<std::string> archives;
        std::string folder;
        /// `totalBytes` counts all the archives together, `entries` each on its own.
        ZipLimits limits;
        /// What must be left free on the disk afterwards.
        std::uint64_t spareBytes = 0;
        /// Paths below `folder`: the only entries that are written, each decoded whole once everything is
        /// out, as the game decodes a picture that it shows.
        std::vector<std::string> pictures;
        /// Whether the archives must hold every one of them.
        bool needsEveryPicture = true;
        /// Whether the thread removes the archives once everything in them is out and checked, so that
        /// freeing their blocks costs the frame loop nothing. Those not yet removed stay after a failure or a
        /// stop.
        bool removeArchives = false;
    };

    /// Throws std::system_error when its thread cannot start.
    explicit ZipUnpacking(Order order);
    ~ZipUnpacking();
    ZipUnpacking(const ZipUnpacking&) = delete;
    ZipUnpacking& operator=(const ZipUnpacking&) = delete;

    bool IsDone() const;
    /// Once done: throws the FileError that stopped it, if any.
    void Finish() const;
    /// Whether the thread of some unpacking has yet to end its work.
    static bool AnyUnderWay();

private:
    using Extractions = std::vector<std::unique_ptr<ZipExtraction>>;

    void Run(const std::stop_token& stop);
    Extractions Survey() const;
    void RequireRoomFor(const Extractions& extractions) const;
    void CheckPictures(const std::stop_token& stop) const;

    const Order order;
    const Due due;
    std::exception_ptr failure;
    std::atomic<bool> done = false;
    /// Last, so that it ends before the rest goes.
    std::jthread thread;
};

/// The LZMA-alone format: five bytes of properties, the length in eight bytes, the stream.
std::string LzmaCompress(std::string_view bytes);
/// None when the stream is damaged, cut short or grows beyond `limit` bytes.
std::optional<std::string> LzmaDecompress(std::string_view stream, std::size_t limit);

}  // namespace platform
