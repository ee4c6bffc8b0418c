/// The data folder, and the small services that every screen leans on. The definitions lie in core/utility/,
/// a file for each job.
///
/// Names and paths are relative to the data folder unless they are called full. One that would lead outside
/// it, and any failure of the file system, is thrown as platform::FileError.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "core/model/fwd.h"
#include "platform/bitmap.h"

namespace engine {
class Texture;
}

namespace quillory::Utility {

// Paths.

/// The full path; nothing is created. Without a name, the data folder.
std::string FullPath(const std::string& name = {});
/// The full path of a file, which is created empty when it is missing. Without a name, the data folder.
std::string GetDocumentPath(const std::string& fileName = {});
/// The full path of a folder, which is created when it is missing. Without a name, the data folder.
std::string GetDirPathInDocument(const std::string& dirName = {});

bool IsFileExistInDocumentDirectory(const std::string& fileName);
bool IsFileExistAtPath(const std::string& fullPath, const std::string& fileName);
bool IsDirectoryExistInDocumentDirectory(const std::string& fullPath);
/// The test for a cached or downloaded picture: an empty file is not one.
bool IsPicturePresent(const std::string& path);

// Packs on the device.

/// Makes the pack's folder. Where that fails the answer is no, so that a full disk still shows the store, in
/// which packs are deleted.
bool IsDownloaded(const QLDataModel::QLSubCategoryModel& pack);
/// Whether the folder is that of the daily or the premium pack, whose one picture is replaced each day.
/// The folders of the daily and the premium pack, which hold only the pictures of the day.
inline constexpr std::array<std::string_view, 2> DATED_PACKS{"Puzzle of the Day", "Premium Pack"};
bool IsDatedPack(std::string_view folderName);
/// Subfolders stay.
void RemoveAllFileInDirectory(const std::string& dirName);
/// Deletes what was downloaded of a pack; its store thumbnails stay.
void RemoveSubCatImagesAndThumbC(const std::string& folderName);
/// Deletes the saved boards of a dated pack, and does nothing for any other.
void RemoveAllFileWithPrefix(const std::string& folderName);
/// Deletes the drafts that a kill left of the files that the game keeps: its documents and caches, and the
/// pictures in these packs' folders. Drafts of any other name or place, and those that a writer holds, stay.
void RemoveAbandonedDrafts(const std::vector<std::string>& packFolders);

// Documents. Each is replaced whole, and one that is missing or empty reads as none.

std::optional<std::string> ReadDocument(const std::string& fileName);
void WriteDocument(const std::string& fileName, std::string_view text);
/// Moves an unreadable document aside as its newest damaged copy (platform/damaged_copies.h) and logs why, so
/// that its owner can start afresh.
void KeepDamaged(const std::string& fileName, std::string_view reason);

void SaveCurrentPuzzleLocally(const std::string& fileName, const std::string& data);
std::optional<std::string> LoadCurrentPuzzleLocally(const std::string& fileName);

inline constexpr const char* PUZZLE_STATES_FILE = "puzzleStates";
void SavePuzzleStatesLocally(const QLDataModel::QLPuzzleStatesModel& puzzleStates);
std::optional<std::string> LoadPuzzleStatesLocally();

// The server's texts, cached under a salted hash. Saving an empty text withdraws the cache, and a failed
// write is logged and leaves the old one.

/// Answers whether the text is now the cache.
bool SaveMetaDataLocally(const std::string& text);
std::optional<std::string> GetLocalMetaData();
void SaveConfigurationsLocally(const std::string& text);
std::optional<std::string> GetLocalConfigurations();
std::string SHA1_Sum(std::string_view text);

// Pictures. One that is missing or does not decode comes back blank and 2 x 2, and leaves no file behind.

/// Writes `preset`/`name` as JPEG.
void SaveTexture(const platform::Bitmap& picture, const std::string& preset, const std::string& name);
/// Writes a PNG.
void SaveTextureToFile(const platform::Bitmap& picture, const std::string& fileName);
std::string GetByteArrayFromPngFile(const std::string& fileName);
/// For pictures that are only shown. The file is read when the texture comes into view.
std::shared_ptr<engine::Texture> RetriveImageTexture(const std::string& path);
/// The same for a picture among many, such as a tile or a cell, which shows once its file is decoded.
std::shared_ptr<engine::Texture> RetriveListTexture(const std::string& path);
/// For the masks and the puzzle's picture, whose pixels are read.
platform::Bitmap RetriveReadableTexture(const std::string& path);
platform::Bitmap RetriveImageTextureHQ(const std::string& path);

/// Both paths are full.
void ExtractZipFile(const std::string& archivePath, const std::string& password,
                    const std::string& targetFolder);

// Texts and numbers.

/// UTF-8 to UTF-16LE without a byte-order mark, and back.
std::string GetBytes(std::string_view text);
std::string GetString(std::string_view bytes);
/// Shortens at word boundaries to at most `maxSize` characters.
std::string GetTextWithClamp(std::string_view text, int maxSize);
/// Percent-encodes everything but letters, digits and "-._~".
std::string MyEscapeURL(std::string_view text);
/// Six letters and digits.
std::string CreateRandomUserId();
int RoundUp(float value, int step);

// The device and the date.

/// A screen of less than 6.5 inches across.
bool IsPhoneScreen();
/// Chooses the large archives, pictures and boards.
bool IsHDDevice();
/// Adds the offset from UTC that the device had when this was first called on it.
DateTime GetCurrentLocalDateTime(DateTime serverDate);
/// Whether today lies within the premium pack's dates; points the director at today's picture.
bool SetIsPremiumImageAvailableForCurrentDate();
/// Opens the mail client on a message to support.
void ShowContactUS();

}  // namespace quillory::Utility
