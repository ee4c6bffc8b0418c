/// A pack's cached thumbnails, and the mark beside them that says which version of the pack they show.
#pragma once

#include <string>

#include "core/model/fwd.h"
#include "core/prelude.h"

namespace quillory {

/// In the data folder.
std::string ThumbnailFolder(const QLSubCategoryModel& pack);
/// Whether the mark names another version, or is unreadable. Thumbnails without a mark count as current.
bool IsLoadFromServer(const QLSubCategoryModel& pack);
/// Marks the thumbnails as those of the pack's present version. A failure is only logged.
void WriteThumbnailVersion(const QLSubCategoryModel& pack);

}  // namespace quillory
