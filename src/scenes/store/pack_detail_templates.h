/// What is made as packs are shown: a column of thumbnails, a related pack, and the new-pack announcement.
#pragma once

#include "core/prelude.h"
#include "engine/geometry.h"

namespace quillory {

inline constexpr const char* COLUMN_TEMPLATE = "Shop Images";
inline constexpr Vec2 THUMBNAIL_SIZE{648, 512};
inline constexpr Vec2 COLUMN_SIZE{648, 1056};

void DefinePackDetailTemplates();

}  // namespace quillory
