/*
 * Builds a store banner from its JSON node. The device class is asked once, during construction,
 * and decides which of the two picture addresses is kept; the other is dropped.
 */
#include "core/model/promotion.h"

#include "core/model/json.h"
#include "core/utility.h"

namespace quillory::QLDataModel {

QLPromotionModel::QLPromotionModel(const JsonNode& node)
    : Id(node["objectId"].AsText()),
      FeaturedLabel(node["featured_label"].AsText()),
      PromotionPackId(node["promotionPackId"].AsText()),
      PromotionPackName(node["promotionPackName"].AsText()),
      PromotionImage(node[Utility::IsHDDevice() ? "image" : "image_NHD"].AsText()),
      SortOrder(node["sortOrder"].AsInt()) {}

}  // namespace quillory::QLDataModel
