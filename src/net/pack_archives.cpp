#include "net/pack_archives.h"

#include <filesystem>
#include <functional>
#include <set>

#include "core/model/catalogue.h"
#include "core/model/pack.h"
#include "core/model/picture.h"
#include "core/utility.h"
#include "platform/archive.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/replacement.h"

namespace quillory {

namespace {

/// Beside the pictures that it is listed as holding, an archive may hold folders and what the program that
/// packed it adds of its own, which are passed over. One with more entries is not read at all.
constexpr std::uint64_t ENTRIES_PER_PICTURE = 2;
constexpr std::uint64_t SPARE_ENTRIES = 64;

std::string StagingFolder(const std::string& packFolder) {
    return Utility::FullPath(packFolder + "/unpacking");
}

std::string MarkFile(const std::string& packFolder) {
    return Utility::FullPath(packFolder + "/" + PACK_ATTEMPT_MARK);
}

/// A plain file in a folder of the data folder's own: a link is no mark, nor leads to one.
bool IsMarked(const std::string& packFolder) {
    namespace fs = std::filesystem;
    std::error_code error;
    return fs::is_directory(fs::symlink_status(Utility::FullPath(packFolder), error)) &&
           fs::is_regular_file(fs::symlink_status(MarkFile(packFolder), error));
}

bool IsArchive(std::string_view name) {
    return name == IMAGES_ARCHIVE.temporaryName || name == THUMBNAILS_ARCHIVE.temporaryName;
}

void AddPacksOf(const std::function<CataloguePtr()>& catalogue, std::set<std::string>& folders) {
    try {
        if (const CataloguePtr packs = catalogue()) {
            for (const PackPtr& pack : packs->_subCategoryModelList) folders.insert(pack->SubCatName);
        }
    } catch (const std::runtime_error& failure) {
        LogError("{}", failure.what());
    }
}

/// The folders of the packs that the game knows, and those that it marked for a download.
std::vector<std::string> GamesPackFolders() {
    std::set<std::string> folders(Utility::DATED_PACKS.begin(), Utility::DATED_PACKS.end());
    AddPacksOf(&QLMetaDataModel::FromCache, folders);
    AddPacksOf(&QLMetaDataModel::BuiltIn, folders);
    for (const std::string& folder : platform::ListFolders(Utility::FullPath())) {
        if (IsMarked(folder)) folders.insert(folder);
    }
    std::erase_if(folders, [](const std::string& folder) { return !platform::IsPlainName(folder); });
    return {folders.begin(), folders.end()};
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

void MarkPackAttempt(const std::string& packFolder) {
    try {
        platform::AppendToFile(Utility::GetDirPathInDocument(packFolder) + "/" + PACK_ATTEMPT_MARK, {});
    } catch (const platform::FileError& failure) {
        // The attempt may still succeed; a kill would leave its files to the pack's place in the catalogue.
        LogError("{}", failure.what());
    }
}

void DiscardAbandonedFiles() {
    try {
        const std::vector<std::string> packFolders = GamesPackFolders();
        for (const std::string& folder : packFolders) DiscardPackArchives(folder);
        Utility::RemoveAbandonedDrafts(packFolders);
    } catch (const platform::FileError& failure) {
        LogError("{}", failure.what());
    }
}

void DiscardPackArchives(const std::string& packFolder) {
    try {
        platform::RemoveFile(IMAGES_ARCHIVE.TemporaryFile(packFolder));
        platform::RemoveFile(THUMBNAILS_ARCHIVE.TemporaryFile(packFolder));
        platform::RemoveFolder(StagingFolder(packFolder));
        platform::Replacement::RemoveAbandonedDrafts(Utility::FullPath(packFolder), IsArchive);
        // Last, so that a kill before it leaves the folder marked.
        platform::RemoveFile(MarkFile(packFolder));
    } catch (const platform::FileError& failure) {
        LogError("{}", failure.what());
    }
}

}  // namespace quillory
