#include "net/pack_archives.h"

#include "core/model/pack.h"
#include "core/model/picture.h"
#include "core/utility.h"
#include "platform/archive.h"
#include "platform/bitmap.h"
#include "platform/files.h"

namespace quillory {

namespace {

/// Beside the pictures that it is listed as holding, an archive may hold folders and what the program that
/// packed it adds of its own, which are passed over. One with more entries is not read at all.
constexpr std::uint64_t ENTRIES_PER_PICTURE = 2;
constexpr std::uint64_t SPARE_ENTRIES = 64;

std::string StagingFolder(const std::string& packFolder) {
    return Utility::FullPath(packFolder + "/unpacking");
}

}  // namespace

std::string PackArchive::HostPath(const QLSubCategoryModel& pack) const {
    return fmt::format("{}/{}{}.zip", pack.DirectoryURL, folder, Utility::IsHDDevice() ? "-hd" : "");
}

std::string PackArchive::TemporaryFile(const std::string& packFolder) const {
    return Utility::FullPath(packFolder + "/" + temporaryName);
}

std::vector<std::string> ArchivedPictures(const QLSubCategoryModel& pack) {
    std::vector<std::string> files;
    for (const PicturePtr& picture : pack.GetImageModels()) {
        for (const char* folder : {IMAGES_ARCHIVE.folder, THUMBNAILS_ARCHIVE.folder})
            files.push_back(fmt::format("{}/{}.jpg", folder, picture->GetImageId()));
    }
    return files;
}

platform::ZipLimits PackArchiveLimits(const std::vector<std::string>& pictures) {
    return {platform::MAX_PICTURE_FILE_BYTES, platform::MAX_PACK_BYTES,
            ENTRIES_PER_PICTURE * pictures.size() + SPARE_ENTRIES};
}

Task UnpackPackArchives(std::string packFolder, std::vector<std::string> pictures) {
    const std::string staging = StagingFolder(packFolder);
    platform::RemoveFolder(staging);
    const std::vector<std::string> archives{IMAGES_ARCHIVE.TemporaryFile(packFolder),
                                            THUMBNAILS_ARCHIVE.TemporaryFile(packFolder)};
    const platform::ZipUnpacking unpacking({.archives = archives,
                                            .folder = staging,
                                            .limits = PackArchiveLimits(pictures),
                                            .spareBytes = PACK_SPARE_BYTES,
                                            .pictures = std::move(pictures),
                                            .needsEveryPicture = !Utility::IsDatedPack(packFolder),
                                            .removeArchives = true});
    while (!unpacking.IsDone()) co_await NextFrame();
    unpacking.Finish();
    for (const char* folder : {IMAGES_ARCHIVE.folder, THUMBNAILS_ARCHIVE.folder}) {
        if (platform::IsFolder(staging + "/" + folder)) continue;
        throw platform::FileError(fmt::format("The archives of \"{}\" hold no \"{}\"", packFolder, folder));
    }
    platform::MergeFolder(staging, Utility::FullPath(packFolder));
}

void DiscardAllPackArchives() {
    try {
        for (const std::string& folder : platform::ListFolders(Utility::FullPath()))
            DiscardPackArchives(folder);
    } catch (const platform::FileError& failure) {
        LogError("{}", failure.what());
    }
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
