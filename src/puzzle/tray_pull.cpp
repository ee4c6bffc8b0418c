#include "puzzle/tray_pull.h"

#include <cmath>

#include "core/game_director.h"
#include "core/sound_fx_manager.h"
#include "puzzle/board.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/piece_shadow.h"
#include "puzzle/power_up_manager.h"
#include "puzzle/tile_handler.h"
#include "puzzle/tray.h"

namespace quillory {

namespace {

/// A scroll begins by going this many pixels further up or down than across.
constexpr float STEEPNESS = 2;

}  // namespace

bool QLTileTouchHandler::isVerticalDrag(const Pointer& pointer) {
    return std::abs(pointer.delta.y) - std::abs(pointer.delta.x) > STEEPNESS;
}

void QLTileTouchHandler::OnBeginDrag(const Pointer& pointer) {
    const Tile& tile = *Cell().refTile;
    if (tile.IsOnBoard() || !Game().PowerUpManager().PowerUpAnimationCompleted()) return;
    pullingFinger = pointer.finger;
    Game().isPiece = true;

    // The router looks where the finger went down, however far its first move has taken it since.
    Object& piece = tile.Owner();
    piece.SetWorldPosition(ScreenToWorld(pointer.pressPosition));
    piece.SetActive(true);
    piece.Require<QLTouchHandler>().isPieceFetched = true;
    tile.Shadow().OnMousePositionActive();
    Cell().ShowEmpty();
    Sounds().PlayDragPieceOut();
}

void QLTileTouchHandler::OnEndDrag(const Pointer& pointer) {
    if (pullingFinger != pointer.finger) return;
    pullingFinger.reset();
    const Object& piece = Cell().refTile->Owner();
    piece.parts.collider->size = PIECE_REACH * Vec2(Game().Board().CellSize());
    if (piece.Require<QLTouchHandler>().isPieceFetched) {
        UndoPull();
    } else if (piece.ActiveSelf()) {
        Cell().Hide();
    }
}

void QLTileTouchHandler::UndoPull() {
    Game().isPiece = false;
    Cell().refTile->PutAway();
    Cell().Show();
    Game().inventoryTiles->RepositionCells();
    Sounds().PlayDragPieceIn();
}

}  // namespace quillory
