/*
 * Turns POSIX and std::filesystem calls into functions on full paths that throw FileError with the
 * system's reason. MeansAbsent tells a missing path from a real failure, so that reading, removing
 * and listing can treat it as an ordinary answer. Whole files are written through Replacement,
 * whose drafts the listings leave out. DataFolder holds an open, locked descriptor for its folder
 * and joins relative paths to it through PathInside.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <filesystem>

#include "platform/descriptor.h"
#include "platform/replacement.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t READ_BYTES = 64 * 1024;

FileError Failure(std::string_view verb, std::string_view path, std::error_code reason) {
    return FileError(fmt::format("Cannot {} \"{}\": {}", verb, path, reason.message()), reason.value());
}

// ENOTDIR counts too: when "a" is a file, nothing can exist at "a/b".
bool MeansAbsent(int errorNumber) {
    return errorNumber == ENOENT || errorNumber == ENOTDIR;
}

}  // namespace

// Reads errno, so it has to run straight after the failed call, before another call can overwrite
// it.
FileError FileError::FromErrno(std::string_view verb, std::string_view path) {
    return Failure(verb, path, {errno, std::generic_category()});
}

bool FileError::IsDiskFull() const {
    return errorNumber == ENOSPC || errorNumber == EDQUOT;
}

std::optional<std::string> ReadFile(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file && MeansAbsent(errno)) return std::nullopt;
    if (!file) throw FileError::FromErrno("read", path);

    std::string bytes;
    // Only a hint. The size is 0 when it can't be read, and the file may grow meanwhile, so the
    // loop goes on until read() returns 0.
    bytes.reserve(FileSize(path));
    std::array<char, READ_BYTES> buffer;
    while (const ssize_t count = read(file.Get(), buffer.data(), buffer.size())) {
        // A signal may interrupt a read before it delivers anything; that is no failure, and the
        // loop tries again.
        if (count < 0 && errno != EINTR) throw FileError::FromErrno("read", path);
        if (count > 0) bytes.append(buffer.data(), count);
    }
    return bytes;
}

void ReplaceFile(const std::string& path, std::string_view bytes, Durability durability) {
    Replacement replacement(path);
    replacement.Write(bytes);
    replacement.Commit(durability);
}

void AppendToFile(const std::string& path, std::string_view bytes) {
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, OWNER_ONLY));
    if (!file || !WriteAll(file.Get(), bytes)) throw FileError::FromErrno("write", path);
}

bool IsFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::uint64_t FileSize(const std::string& path) {
    std::error_code error;
    const std::uint64_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

void MakeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw Failure("create", path, error);
}

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "quillory-XXXXXX";
    if (!mkdtemp(path.data())) throw FileError("cannot create a folder like " + path, errno);
    return path;
}

void RemoveFile(const std::string& path) {
    if (unlink(path.c_str()) != 0 && !MeansAbsent(errno)) throw FileError::FromErrno("remove", path);
}

void RemoveFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error && !MeansAbsent(error.value())) throw Failure("remove", path, error);
}

void Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) throw FileError::FromErrno("move a file to", to);
}

void MergeFolder(const std::string& from, const std::string& to) {
    std::vector<std::string> names;
    std::error_code error;
    // The names are gathered before anything moves, because renaming entries during the iteration
    // could make it skip some. A failed step ends the loop, so the error is looked at after it.
    for (fs::directory_iterator entry(from, error), end; entry != end; entry.increment(error)) {
        names.push_back("/" + entry->path().filename().string());
    }
    if (error) throw Failure("list", from, error);
    // Folders that `to` already has go first. With "a" in both and "b" only in `from`, "a" is
    // merged entry by entry before "b" arrives in a single rename.
    std::ranges::partition(names, [&](const std::string& name) { return IsFolder(to + name); });
    for (const std::string& name : names) {
        IsFolder(to + name) ? MergeFolder(from + name, to + name) : Rename(from + name, to + name);
    }
    // Reached only when every entry has moved; a failure above throws and leaves the rest in
    // `from`.
    RemoveFolder(from);
}

namespace {

// `kind` gets the full path, while the names returned are bare. For a missing folder the iterator
// starts at its end, which gives an empty list.
std::vector<std::string> ListEntries(const std::string& folder, bool (*kind)(const std::string&)) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        std::string name = entry->path().filename();
        if (kind(entry->path()) && !Replacement::IsDraft(name)) names.push_back(std::move(name));
    }
    if (error && !MeansAbsent(error.value())) throw Failure("list", folder, error);
    std::ranges::sort(names);
    return names;
}

}  // namespace

std::vector<std::string> ListFiles(const std::string& folder) {
    return ListEntries(folder, IsFile);
}

std::vector<std::string> ListFolders(const std::string& folder) {
    return ListEntries(folder, IsFolder);
}

std::uint64_t FreeSpace(const std::string& path) {
    std::error_code error;
    const fs::space_info space = fs::space(path, error);
    if (error) throw Failure("measure", path, error);
    return space.available;
}

std::uint64_t BlockBytes(const std::string& path) {
    struct statvfs disk {};
    if (statvfs(path.c_str(), &disk) != 0) throw FileError::FromErrno("measure", path);
    // At least 1, so that dividing by it is possible.
    return std::max<std::uint64_t>(disk.f_frsize, 1);
}

bool IsPlainName(std::string_view name) {
    // Unsigned, so that the bytes of UTF-8 letters, from 128 up, don't count as negative and thus
    // as control characters.
    const auto special = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name != "." && name != ".." && name.size() <= NAME_MAX &&
           std::ranges::none_of(name, special);
}

std::string PathInside(const std::string& folder, std::string_view relative) {
    // The slash in front lets the same search catch a leading "..": "../x" becomes "/../x", while
    // "a..b" passes. A NUL is refused because system calls would end the path there.
    const std::string tail = fmt::format("/{}", relative);
    const bool climbs = tail.find("/../") != std::string::npos || tail.ends_with("/..");
    if (climbs || relative.starts_with('/') || relative.find('\0') != std::string_view::npos) {
        throw FileError(fmt::format(R"("{}" could lead outside "{}")", relative, folder));
    }
    return relative.empty() ? folder : folder + tail;
}

DataFolder::DataFolder(std::string folder) : root(std::move(folder)) {
    MakeFolder(root);
    root = fs::canonical(root);
    Descriptor entries(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!entries) throw FileError::FromErrno("open", root);
    // The lock belongs to the folder itself, so it is found however the path to it was spelled.
    if (flock(entries.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FileError(
            fmt::format("Another running game uses \"{}\": close it, or choose another --data-dir", root));
    }
    // A folder that already holds something may be shared, like /tmp; its permissions are not ours to change.
    if (fs::is_empty(root)) fchmod(entries.Get(), S_IRWXU);
    // The descriptor has to stay open, since closing it gives up the lock; the destructor does
    // that.
    lock = entries.Release();
}

DataFolder::~DataFolder() {
    close(lock);
}

}  // namespace platform
