/// Everything that lies over the board: the in-game menu with its panels, the preview, the hint and the
/// winner panel.
#pragma once

#include "scenes/puzzle/puzzle_scene.h"

namespace quillory {

void DefineOverlayTemplates();
void BuildPuzzleOverlay(const PuzzleStage& stage);

}  // namespace quillory
