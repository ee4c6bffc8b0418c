/// The picture that stands for a pack in the store: where it comes from, where it is kept, and when it has to
/// be fetched.
#pragma once

#include <optional>
#include <string>

#include "core/model/fwd.h"
#include "net/picture_fetch.h"

namespace quillory {

/// A dated pack's is the picture of the day on which it was fetched.
std::string TilePictureCache(const QLSubCategoryModel& pack);
bool IsTilePictureDue(const QLSubCategoryModel& pack);
/// None for a premium pack that has no picture for today.
std::optional<PictureFetch::Order> TilePictureOrder(const PackPtr& pack);

}  // namespace quillory
