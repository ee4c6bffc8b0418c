/*
 * Fills a pack from its catalogue node and creates a shared picture for each item of its image
 * list. Missing keys leave texts empty, numbers 0 and flags false. Tags or images of the wrong
 * kind throw JsonError, as does a picture with a bad date, and then no pack is constructed.
 */
#include "core/model/pack.h"

#include "core/model/json.h"

namespace quillory::QLDataModel {

QLSubCategoryModel::QLSubCategoryModel(const JsonNode& node, std::string categoryId)
    : SubCatId(node["objectId"].AsText()),
      SubCatName(node["subCatname"].AsText()),
      SubCatDisplayName(node["subCatDisplayName"].AsText()),
      _categoryId(std::move(categoryId)),
      PublishStatus(node["publishStatus"].AsText()),
      DirectoryURL(node["directoryURL"].AsText()),
      ThumbURL(node["thumbURL"].AsText()),
      SortOrder(node["sortOrder"].AsInt()),
      SortOrderPopular(node["sortOrderPopular"].AsInt()),
      VersionNumber(node["versionNumber"].AsInt()),
      Year(node["year"].AsInt()),
      Month(node["month"].AsInt()),
      IsNew(node["isNew"].AsBool()),
      IsPopular(node["isPopular"].AsBool()),
      IsLocal(node["isLocal"].AsBool()),
      IsPurchaseItem(node["isPurchaseItem"].AsBool()),
      IsDailyfreeImage(node["isDailyFree"].AsBool()),
      IsPremiumPack(node["isPremium"].AsBool()),
      tags(node["tags"].AsTextList()) {
    // Pictures keep the document's order, and repeated image ids are not merged.
    for (const JsonNode& item : node["imagesData"].AsList()) {
        pictures.push_back(std::make_shared<QLImageModel>(item));
    }
}

}  // namespace quillory::QLDataModel
