/// A named group of packs, which the store may show as a row.
#pragma once

#include <string>

#include "core/model/fwd.h"

namespace quillory::QLDataModel {

class QLCategoryModel {
public:
    QLCategoryModel() = default;
    /// Leaves out any pack whose folder name is not one plain name, since that name goes into paths.
    explicit QLCategoryModel(const JsonNode& node);

    /// The category's own list: the store sorts it in place.
    PackList& GetSubcategoryModels() { return packs; }
    const PackList& GetSubcategoryModels() const { return packs; }

    bool operator<(const QLCategoryModel& other) const { return SortOrder < other.SortOrder; }

    std::string Id;
    std::string Name;
    int SortOrder = 0;
    bool DisplayCategory = false;

private:
    PackList packs;
};

}  // namespace quillory::QLDataModel
