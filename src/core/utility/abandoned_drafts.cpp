/// Where the game writes its files, and so the only places in which a draft can be its own: a data folder
/// that the player chose may hold other programs' files of the same shape.
#include <algorithm>
#include <array>

#include "core/constants.h"
#include "core/utility.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/replacement.h"

namespace quillory::Utility {

namespace {

using namespace std::string_view_literals;

/// The documents directly in the data folder, the device's among them.
constexpr std::array<std::string_view, 14> DOCUMENTS{"puzzleStates",
                                                     "metadata.txt",
                                                     "configurations.txt",
                                                     "Profile.cloud",
                                                     "archive.data",
                                                     "BrowsingHistory",
                                                     "RecommendedPacks",
                                                     "FB.png",
                                                     "temp.zip",
                                                     "metaServer.txt",
                                                     "metaServer.lzma",
                                                     platform::PREFERENCES_FILE,
                                                     platform::REMINDERS_FILE,
                                                     platform::ANALYTICS_FILE};

/// A board is saved under its picture's id, which begins with its pack's folder, and ends in its choices of
/// rotation and timer.
constexpr std::array BOARD_ENDINGS{"_rt"sv, "_rnt"sv, "_st"sv, "_snt"sv};

/// The store's caches of pack thumbnails and banners.
constexpr std::array CACHE_FOLDERS{"Shop", "Promotion"};

constexpr std::string_view PICTURE_ENDING = ".jpg";
constexpr std::string_view THUMBNAIL_VERSION = "version.txt";

bool IsPicture(std::string_view name) {
    return name.ends_with(PICTURE_ENDING);
}

bool IsSavedBoard(std::string_view name, const std::vector<std::string>& packFolders) {
    const auto ending = [&](std::string_view end) { return name.ends_with(end); };
    const auto ofPack = [&](const std::string& pack) { return name.starts_with(pack + "_"); };
    return std::ranges::any_of(BOARD_ENDINGS, ending) && std::ranges::any_of(packFolders, ofPack);
}

void RemoveDrafts(const std::string& folder, const std::function<bool(std::string_view)>& isWritten) {
    platform::Replacement::RemoveAbandonedDrafts(FullPath(folder), isWritten);
}

}  // namespace

void RemoveAbandonedDrafts(const std::vector<std::string>& packFolders) {
    RemoveDrafts({}, [&](std::string_view name) {
        return std::ranges::find(DOCUMENTS, name) != DOCUMENTS.end() || IsSavedBoard(name, packFolders);
    });
    for (const char* cache : CACHE_FOLDERS) RemoveDrafts(cache, IsPicture);
    for (const std::string& pack : packFolders) {
        for (const char* pictures : {QLConstants::ACTUAL_IMAGE, QLConstants::COLLECTION_IMAGE_DIR})
            RemoveDrafts(pack + "/" + pictures, IsPicture);
        RemoveDrafts(pack + "/" + QLConstants::SHOP_IMAGE_DIR,
                     [](std::string_view name) { return IsPicture(name) || name == THUMBNAIL_VERSION; });
    }
}

}  // namespace quillory::Utility
