/*
 * Shapes names, texts and mail links, then hands them to the functions that write documents, save
 * pictures or open links. Nothing is remembered between calls.
 */
#include "core/utility/legacy.h"

#include <algorithm>
#include <stdexcept>

#include "core/links.h"
#include "core/utility.h"
#include "platform/archive.h"
#include "platform/files.h"

namespace quillory::Utility {

void SaveMeta(const std::string& text) {
    WriteDocument("metaServer.txt", text);
    // GetBytes yields UTF-16, two bytes a unit with the low one first, so unpacking this file does
    // not give the bytes of the .txt.
    WriteDocument("metaServer.lzma", platform::LzmaCompress(GetBytes(text)));
}

std::string GetTempImagePathFromImagePath(std::string path) {
    // Without slashes the name needs no subfolder: "a/b.png" becomes "temp_a_b.png", directly in
    // the data folder.
    std::ranges::replace(path, '/', '_');
    return "temp_" + path;
}

void SaveTexture(const platform::Bitmap& picture, const std::string& path) {
    SaveTextureToFile(picture, GetTempImagePathFromImagePath(path));
}

void SaveTextureThumbnail(const platform::Bitmap& picture, const std::string& folderName) {
    GetDirPathInDocument(folderName);
    SaveTextureToFile(picture, folderName);
}

std::uint64_t GetFreeSpaceAndroid() {
    return platform::FreeSpace(FullPath());
}

void ShareViaEmail(const std::string& subject, const std::string& body, const std::string& attachmentPath) {
    OpenLink("mailto:?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body) +
             "&attachment=" + MyEscapeURL(attachmentPath));
}

std::string GetTime(float /*elapsedSeconds*/) {
    throw std::logic_error("Utility::GetTime is not implemented; Timer formats play times");
}

}  // namespace quillory::Utility
