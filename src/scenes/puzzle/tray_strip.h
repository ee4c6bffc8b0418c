/// The ink strip at the right of the puzzle scene: the timer's box and the scrolling cells.
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace quillory {

class GamePlayManager;

/// Gives the game its tray and its timer.
Object& BuildTrayStrip(Object& canvas, GamePlayManager& game);
void BuildTrayCell(Object& object);

}  // namespace quillory
