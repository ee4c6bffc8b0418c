/*
 * Tells whether a pack's pictures are on the device, and clears them away. A pack counts as
 * downloaded when both of its picture folders exist, whatever they hold, and removal takes those
 * same two folders.
 */
#include <algorithm>

#include "core/constants.h"
#include "core/model/pack.h"
#include "core/prelude.h"
#include "core/utility.h"
#include "platform/files.h"

namespace quillory::Utility {

bool IsDownloaded(const QLDataModel::QLSubCategoryModel& pack) {
    try {
        // This makes the pack's folder if it is missing, so even asking can leave an empty folder
        // behind.
        const std::string folder = GetDirPathInDocument(pack.SubCatName);
        return platform::IsFolder(folder + "/" + QLConstants::COLLECTION_IMAGE_DIR) &&
               platform::IsFolder(folder + "/" + QLConstants::ACTUAL_IMAGE);
    } catch (const platform::FileError& failure) {
        LogError("{}", failure.what());
        return false;
    }
}

bool IsDatedPack(std::string_view folderName) {
    return std::ranges::find(DATED_PACKS, folderName) != DATED_PACKS.end();
}

void RemoveSubCatImagesAndThumbC(const std::string& folderName) {
    for (const char* part : {QLConstants::ACTUAL_IMAGE, QLConstants::COLLECTION_IMAGE_DIR}) {
        platform::RemoveFolder(FullPath(folderName + "/" + part));
    }
}

void RemoveAllFileWithPrefix(const std::string& folderName) {
    if (!IsDatedPack(folderName)) return;
    for (const auto& name : platform::ListFiles(FullPath())) {
        // The "_" keeps the pack "May1" from taking the files of "May10" with it.
        if (name.starts_with(folderName + "_")) platform::RemoveFile(FullPath(name));
    }
}

}  // namespace quillory::Utility
