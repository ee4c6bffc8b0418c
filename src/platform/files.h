/// Files by full path, and the data folder, which is the one place where relative paths become full ones.
/// Failures are thrown as FileError.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, int errorNumber = 0)
        : std::runtime_error(message), errorNumber(errorNumber) {}

    /// "Cannot `verb` `path`", with the reason that the last system call gave.
    static FileError FromErrno(std::string_view verb, std::string_view path);

    /// The disk or the user's quota is full.
    bool IsDiskFull() const;

private:
    int errorNumber;
};

enum class Durability {
    /// On the disk when the call returns: documents that hold the player's progress.
    Synced,
    /// Whole or absent, but may be lost with the power: anything that can be fetched again.
    Cached,
};

/// The file's bytes, or none when there is no such file.
std::optional<std::string> ReadFile(const std::string& path);

/// Writes beside the file and renames, so that a reader finds the old bytes or the new ones, never a mix.
/// The file is readable by its owner alone. Missing parent folders are created.
void ReplaceFile(const std::string& path, std::string_view bytes, Durability durability = Durability::Synced);

/// Creates a missing file, readable by its owner alone. For logs only: a kill may cut the addition short.
void AppendToFile(const std::string& path, std::string_view bytes);

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
/// 0 for a missing file.
std::uint64_t FileSize(const std::string& path);
/// Creates missing parents too.
void MakeFolder(const std::string& path);
/// A new folder in the system's temporary one, for its owner alone.
std::string MakeTemporaryFolder();
/// Removing what is not there is no error.
void RemoveFile(const std::string& path);
void RemoveFolder(const std::string& path);
void Rename(const std::string& from, const std::string& to);
/// Moves the contents of `from` into `to`, replacing files of the same names and keeping the others. A folder
/// that `to` lacks appears whole, and only after those that it has were brought up to date.
void MergeFolder(const std::string& from, const std::string& to);
/// Names of the files directly in a folder, sorted; empty for a missing folder.
std::vector<std::string> ListFiles(const std::string& folder);
/// The same for the folders in it.
std::vector<std::string> ListFolders(const std::string& folder);
std::uint64_t FreeSpace(const std::string& path);
/// The unit in which the disk that holds `path` hands out room: a file takes a whole number of them.
std::uint64_t BlockBytes(const std::string& path);

/// Whether `name` can only ever mean one entry of the folder that it is joined to.
bool IsPlainName(std::string_view name);
/// `folder` + "/" + `relative`. Throws when that could lead outside `folder`.
std::string PathInside(const std::string& folder, std::string_view relative);

/// The folder that holds everything the game keeps. It is locked for as long as this object lives.
class DataFolder {
public:
    /// Creates the folder, for its owner alone. Throws when another running game holds it.
    explicit DataFolder(std::string root);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Root() const { return root; }
    std::string Path(std::string_view relative) const { return PathInside(root, relative); }

private:
    std::string root;
    int lock = -1;
};

}  // namespace platform
