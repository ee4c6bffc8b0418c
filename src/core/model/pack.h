/// A pack of pictures: what the catalogue says of it, and how its download stands.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/model/fwd.h"
#include "core/model/picture.h"

namespace quillory::QLDataModel {

class QLSubCategoryModel {
public:
    QLSubCategoryModel() = default;
    QLSubCategoryModel(const JsonNode& node, std::string categoryId);

    /// The pack's own list: the premium pack's is sorted by date in place.
    PictureList& GetImageModels() { return pictures; }
    const PictureList& GetImageModels() const { return pictures; }
    void SetImageModels(PictureList list) { pictures = std::move(list); }
    const std::vector<std::string>& GetSubCategoryTags() const { return tags; }

    /// The key of every look-up, of the player's pack list and of the archive.
    std::string SubCatId;
    /// The pack's folder in the data folder, and the start of its picture ids.
    std::string SubCatName;
    std::string SubCatDisplayName;
    std::string _categoryId;
    /// "Live" when published.
    std::string PublishStatus;
    /// Where the pack's files and its thumbnail lie on the content host.
    std::string DirectoryURL, ThumbURL;

    int SortOrder = 0;
    int SortOrderPopular = 0;
    int VersionNumber = 0;
    int Year = 0;
    int Month = 0;

    bool IsNew = false;
    bool IsPopular = false;
    /// Installed with the app, never downloaded.
    bool IsLocal = false;
    /// Exempts the pictures from their availability dates.
    bool IsPurchaseItem = false;
    /// One picture for each day of `Month`.
    bool IsDailyfreeImage = false;
    /// Releases one dated picture a day.
    bool IsPremiumPack = false;

    // Not in the document: kept up by the download manager and the store.
    bool IsDownloadinginProgress = false;
    float Progress = 0;
    bool isThumbDownloaded = false;
    bool isPromotionThumbDownloaded = false;

private:
    PictureList pictures;
    std::vector<std::string> tags;
};

}  // namespace quillory::QLDataModel
