#include "net/pack_archives.h"

#include "core/model/pack.h"
#include "core/utility.h"
#include "platform/archive.h"
#include "platform/files.h"

namespace quillory {

namespace {

/// A few milliseconds' work, so that a puzzle in play does not stutter.
constexpr std::size_t BYTES_A_FRAME = 1 << 20;

std::string StagingFolder(const std::string& packFolder) {
    return Utility::FullPath(packFolder + "/unpacking");
}

Task Extract(PackArchive archive, std::string packFolder) {
    const std::string file = archive.TemporaryFile(packFolder), staging = StagingFolder(packFolder);
    platform::ZipExtraction extraction(file, staging);
    while (extraction.Advance(BYTES_A_FRAME)) co_await NextFrame();
    platform::RemoveFile(file);
}

}  // namespace

std::string PackArchive::HostPath(const QLSubCategoryModel& pack) const {
    return fmt::format("{}/{}{}.zip", pack.DirectoryURL, folder, Utility::IsHDDevice() ? "-hd" : "");
}

std::string PackArchive::TemporaryFile(const std::string& packFolder) const {
    return Utility::FullPath(packFolder + "/" + temporaryName);
}

Task UnpackPackArchives(std::string packFolder) {
    const std::string staging = StagingFolder(packFolder);
    platform::RemoveFolder(staging);
    co_await Extract(IMAGES_ARCHIVE, packFolder);
    co_await Extract(THUMBNAILS_ARCHIVE, packFolder);
    for (const char* folder : {IMAGES_ARCHIVE.folder, THUMBNAILS_ARCHIVE.folder}) {
        if (platform::IsFolder(staging + "/" + folder)) continue;
        throw platform::FileError(fmt::format("The archives of \"{}\" hold no \"{}\"", packFolder, folder));
    }
    platform::MergeFolder(staging, Utility::FullPath(packFolder));
}

void DiscardPackArchives(const std::string& packFolder) {
    try {
        platform::RemoveFile(IMAGES_ARCHIVE.TemporaryFile(packFolder));
        platform::RemoveFile(THUMBNAILS_ARCHIVE.TemporaryFile(packFolder));
        platform::RemoveFolder(StagingFolder(packFolder));
    } catch (const platform::FileError& failure) {
        LogError("{}", failure.what());
    }
}

}  // namespace quillory
