/*
 * Further ways to fade, turn and place a piece, built on the handler's own steps and the board's
 * spacing.
 */
#include "puzzle/board.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/tile_handler.h"

namespace quillory {

namespace {

constexpr float LONG_PRESS_FADE_SECONDS = 0.3f;
constexpr int THREE_TURNS = 3;

}  // namespace

void QLTileHandler::HandleOnLongPress() {
    SeeThroughIfLocked(LONG_PRESS_FADE_SECONDS);
}

void QLTileHandler::StartRotating() {
    // The queue is left alone, so this turn is not counted in it.
    if (!rotating) Rotate();
}

void QLTileHandler::ForcefullySnapTiles(const Tile& neighborTile, int /*sideId*/) {
    if (_tile->rotation != THREE_TURNS) return;
    Owner().SetLocalPosition(neighborTile.Position() + Vec2{0, Game().Board().pieceHorizontalDistance});
}

Vec2 QLTileHandler::GetNextSnapPosition() const {
    const Board& board = Game().Board();
    // Held to the last column and row: on a board of 4 by 3, no cell goes beyond (3, 2).
    const Cell cell = glm::min(board.HomeCell(_tile->currentIndex), Cell{board.columns, board.rows} - 1);
    return cell * board.CellSize() + board.pieceHorizontalDistance / 2;
}

}  // namespace quillory
