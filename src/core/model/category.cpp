#include "core/model/category.h"

#include "core/model/json.h"
#include "core/model/pack.h"
#include "core/prelude.h"
#include "platform/files.h"

namespace quillory::QLDataModel {

QLCategoryModel::QLCategoryModel(const JsonNode& node)
    : Id(node["objectId"].AsText()),
      Name(node["name"].AsText()),
      SortOrder(node["sortOrder"].AsInt()),
      DisplayCategory(node["displayCategory"].AsBool()) {
    for (const JsonNode& item : node["subcategories"].AsList()) {
        auto pack = std::make_shared<QLSubCategoryModel>(item, Id);
        if (platform::IsPlainName(pack->SubCatName)) {
            packs.push_back(std::move(pack));
        } else {
            LogError("~~~ Pack {} is left out: its folder name \"{}\" is not one plain name", pack->SubCatId,
                     pack->SubCatName);
        }
    }
}

}  // namespace quillory::QLDataModel
