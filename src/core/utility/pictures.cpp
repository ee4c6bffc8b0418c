/*
 * Moves pictures between memory and the data folder, with each path going through FullPath first.
 * Bitmaps are written as JPEG into a preset's folder or as PNG under a plain name, and come back
 * as textures, bitmaps or raw bytes.
 */
#include "core/utility.h"
#include "engine/render/texture.h"
#include "platform/bitmap.h"
#include "platform/files.h"

namespace quillory::Utility {

using platform::Bitmap;

void SaveTexture(const Bitmap& picture, const std::string& preset, const std::string& name) {
    platform::ReplaceFile(platform::PathInside(FullPath(preset), name), platform::EncodeJpeg(picture),
                          platform::Durability::Cached);
}

void SaveTextureToFile(const Bitmap& picture, const std::string& fileName) {
    platform::ReplaceFile(FullPath(fileName), platform::EncodePng(picture), platform::Durability::Cached);
}

std::string GetByteArrayFromPngFile(const std::string& fileName) {
    auto bytes = platform::ReadFile(FullPath(fileName));
    // A missing file is an error here, whereas RetriveReadableTexture puts a substitute in its
    // place.
    if (!bytes) throw platform::FileError("There is no \"" + fileName + "\" in the data folder");
    // Moving out of the optional spares a copy of the whole file.
    return std::move(*bytes);
}

std::shared_ptr<engine::Texture> RetriveImageTexture(const std::string& path) {
    return engine::Texture::FromFile(FullPath(path));
}

std::shared_ptr<engine::Texture> RetriveListTexture(const std::string& path) {
    return engine::Texture::InList(FullPath(path));
}

Bitmap RetriveReadableTexture(const std::string& path) {
    // When no picture can be read the caller gets a 2 by 2 bitmap, so a result does not prove that
    // the file exists.
    return platform::ReadPicture(FullPath(path)).value_or(Bitmap(2, 2));
}

Bitmap RetriveImageTextureHQ(const std::string& path) {
    return RetriveReadableTexture(path);
}

}  // namespace quillory::Utility
