/// The template of the strip's cells: a picture in a paper frame, with its badges and its progress.
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace quillory {

inline constexpr const char* PICTURE_CELL_TEMPLATE = "Image Cell";
/// The frame's outer size while the cell is centred.
inline constexpr Vec2 PICTURE_CELL_SIZE{1098, 944};

void BuildPictureCell(Object& object);

}  // namespace quillory
