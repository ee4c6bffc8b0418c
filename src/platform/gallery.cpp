/*
 * Puts a picture into a folder under a name cleaned by PlainName. Keep then tries that name and
 * numbered ones until it finds a free one or the same picture. Failures on the way are thrown, and
 * CopyToGallery turns them into a log line and false.
 */
#include "platform/gallery.h"

#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/unicode.h"

namespace platform {
namespace {

/// In UTF-16 units, of at most three bytes each, so that a name always fits the file system's 255.
constexpr std::size_t MAX_STEM_LENGTH = 64;
// The dot is included, so ".jpeg" just fits; a longer ending stays part of the stem.
constexpr std::size_t MAX_EXTENSION_BYTES = 5;

struct FileName {
    std::string stem, extension;

    std::string Numbered(int copy) const {
        return copy == 1 ? stem + extension : fmt::format("{} ({}){}", stem, copy, extension);
    }
};

FileName PlainName(std::string name) {
    std::ranges::replace_if(
        name, [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; }, '_');
    FileName plain{name, ""};
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && name.size() - dot <= MAX_EXTENSION_BYTES) {
        plain = {name.substr(0, dot), name.substr(dot)};
    }
    // A leading dot would hide the picture.
    plain.stem.erase(0, plain.stem.find_first_not_of('.'));
    plain.stem = plain.stem.empty() ? "Picture" : ToUtf8(ToUtf16(plain.stem).substr(0, MAX_STEM_LENGTH));
    return plain;
}

void Keep(const std::string& gallery, const std::string& picture, const FileName& name) {
    for (int copy = 1;; ++copy) {
        const std::string target = PathInside(gallery, name.Numbered(copy));
        // Doesn't follow links, so a link to nothing still counts as a taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(target)))
            return ReplaceFile(target, picture);
        // Adding the same picture again changes nothing. Sizes are compared first to spare reading
        // files that can't match.
        if (FileSize(target) == picture.size() && ReadFile(target) == picture) return;
    }
}

}  // namespace

bool CopyToGallery(const std::string& gallery, const std::string& path, const std::string& name) {
    try {
        const std::string picture = ReadFile(path).value_or("");
        if (picture.empty()) throw FileError(fmt::format("There is no picture at \"{}\"", path));
        Keep(gallery, picture, PlainName(name));
        return true;
    } catch (const std::exception& error) {
        LogError("The picture was not added to the gallery. {}", error.what());
        return false;
    }
}

}  // namespace platform
