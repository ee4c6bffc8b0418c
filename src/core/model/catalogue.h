/// Everything that the player can get and play: categories of packs, and the store's banners. Nothing is
/// sorted or merged here, and unpublished packs are kept; the screens filter.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/category.h"
#include "core/model/fwd.h"
#include "core/model/pack.h"
#include "core/model/promotion.h"

namespace quillory::QLDataModel {

class QLMetaDataModel {
public:
    /// Throws JsonError unless the whole text can be read. A server's text is cached only after this.
    explicit QLMetaDataModel(std::string_view text);
    /// The cached catalogue, or else the built-in one, which then becomes the cache.
    QLMetaDataModel();
    /// None when the cache is missing, altered or unreadable.
    static CataloguePtr FromCache();
    /// The one that the game is built with. Throws as the constructor does, or FileError without it.
    static CataloguePtr BuiltIn();

    /// Every look-up answers with the first match, or none.
    PackPtr GetSubcategoryWithId(std::string_view id) const;
    /// The "Free" category's own list.
    PackList* GetFreeSubcategories() const;
    PackPtr GetRandomFreeSubcategory() const;
    PackPtr GetPremiumSubcategory() const;
    std::optional<std::string> GetCategoryName(std::string_view id) const;

    std::vector<CategoryPtr> _categoryArray;
    /// The packs of every category in turn, until the store sorts it.
    PackList _subCategoryModelList;
    std::vector<PromotionPtr> _promotionsList;
};

}  // namespace quillory::QLDataModel
