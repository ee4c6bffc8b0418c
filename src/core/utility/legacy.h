/// Utilities that the game has outgrown. Only the older code paths, if anything, still call them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "platform/bitmap.h"

namespace quillory::Parse {
class ParseObject;
}

namespace quillory::Utility {

// An object of the legacy backend holds no property, so each reader gives its answer for a missing one.
inline std::string GetStringPropertyFromParseObject(std::string_view, const Parse::ParseObject&) {
    return {};
}
inline std::string GetStringURLPropertyFromParseObject(std::string_view, const Parse::ParseObject&) {
    return {};
}
inline std::optional<std::vector<std::string>> GetListPropertyFromParseObject(std::string_view,
                                                                              const Parse::ParseObject&) {
    return std::nullopt;
}
inline DateTime GetDatePropertyFromParseObject(std::string_view, const Parse::ParseObject&) {
    return DateTime::MaxValue();
}
inline bool GetBooleanPropertyFromParseObject(std::string_view, const Parse::ParseObject&) {
    return false;
}
inline int GetIntPropertyFromParseObject(std::string_view, const Parse::ParseObject&) {
    return 0;
}
inline float GetFloatPropertyFromParseObject(std::string_view, const Parse::ParseObject&) {
    return 0;
}

/// Writes a catalogue as "metaServer.txt", and as "metaServer.lzma" in the form that the content host serves.
void SaveMeta(const std::string& text);

/// "temp_" and the path, with every "/" made a "_".
std::string GetTempImagePathFromImagePath(std::string path);
/// Writes a PNG under that name.
void SaveTexture(const platform::Bitmap& picture, const std::string& path);
/// Makes the pack's folder, then throws platform::FileError: the PNG is aimed at the folder's own path.
void SaveTextureThumbnail(const platform::Bitmap& picture, const std::string& folderName);

/// In bytes.
std::uint64_t GetFreeSpaceAndroid();
void ShareViaEmail(const std::string& subject, const std::string& body, const std::string& attachmentPath);
/// Always throws std::logic_error.
[[noreturn]] std::string GetTime(float elapsedSeconds);

}  // namespace quillory::Utility
