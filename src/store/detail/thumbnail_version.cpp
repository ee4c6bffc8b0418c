/*
 * Keeps a pack's version number in a text file beside its thumbnails, and compares the two to tell
 * whether the thumbnails are out of date.
 */
#include "store/detail/thumbnail_version.h"

#include "core/constants.h"
#include "core/model/json.h"
#include "core/model/pack.h"
#include "core/utility.h"
#include "platform/files.h"

namespace quillory {

namespace {

std::string VersionFile(const QLSubCategoryModel& pack) {
    return Utility::FullPath(ThumbnailFolder(pack) + "/version.txt");
}

// Text that gives no number matches no version, so a damaged mark leads to a new download.
bool IsVersionMatch(const std::string& mark, const QLSubCategoryModel& pack) {
    return JsonNode(mark).AsIntOrNone() == pack.VersionNumber;
}

}  // namespace

std::string ThumbnailFolder(const QLSubCategoryModel& pack) {
    return pack.SubCatName + "/" + QLConstants::SHOP_IMAGE_DIR;
}

bool IsLoadFromServer(const QLSubCategoryModel& pack) {
    try {
        const auto mark = platform::ReadFile(VersionFile(pack));
        // A mark of 3 for a pack at version 4 gives true, and a missing file gives false.
        return mark && !IsVersionMatch(*mark, pack);
    } catch (const platform::FileError&) {
        // Unlike a missing mark, one that cannot be read counts as out of date.
        return true;
    }
}

void WriteThumbnailVersion(const QLSubCategoryModel& pack) {
    try {
        platform::ReplaceFile(VersionFile(pack), std::to_string(pack.VersionNumber),
                              platform::Durability::Cached);
    } catch (const platform::FileError& failure) {
        LogError("~~~ Cannot mark the thumbnails of \"{}\": {}", pack.SubCatName, failure.what());
    }
}

}  // namespace quillory
