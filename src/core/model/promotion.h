/// A banner of the store, which promotes one pack.
#pragma once

#include <string>

#include "core/model/fwd.h"

namespace quillory::QLDataModel {

class QLPromotionModel {
public:
    QLPromotionModel() = default;
    explicit QLPromotionModel(const JsonNode& node);

    std::string Id;
    std::string FeaturedLabel;
    std::string PromotionPackId;
    std::string PromotionPackName;
    /// The address of the picture made for this class of device.
    std::string PromotionImage;
    int SortOrder = 0;
};

}  // namespace quillory::QLDataModel
