/// The puzzle scene: the table, the frames, the board and the tray, with the overlay on top.
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace quillory {

class GamePlayManager;

/// What the overlay is built on and wired to.
struct PuzzleStage {
    /// "Static Canvas", empty. It is drawn over the board and the tray, and under a held piece.
    Object& canvas;
    GamePlayManager& game;
    /// The table, tagged "Background". Its Image has no picture yet.
    Object& background;
};

/// The tray's strip leaves this much room free at its top and at its bottom.
inline constexpr float TRAY_END_ROOM = 152;

/// Depths of colliders: whatever the overlay adds must be nearer than the tray, which is nearer than any
/// piece.
inline constexpr float TRAY_DEPTH = -500;
inline constexpr float OVERLAY_DEPTH = -1000;

/// Defines the scene, the ten board templates and the tray's cell.
void DefinePuzzleScene();

}  // namespace quillory
