/// The template of a pack's tile in the store: a picture on a paper card, with the pack's name below it.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

inline constexpr Vec2 TILE_SIZE{410, 490};

void BuildPackTile(Object& object);

}  // namespace quillory
