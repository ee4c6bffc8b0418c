/*
 * Switches a tray cell between showing its piece, standing empty and being hidden; an empty cell
 * stays active, so the tray's layout still gives it a slot.
 */
#include "puzzle/tray_cell.h"

#include "core/game_director.h"
#include "puzzle/board_grid.h"
#include "puzzle/piece_shadow.h"
#include "puzzle/tile.h"

namespace quillory {

namespace {

constexpr Vec2 SHADOW_DISTANCE{7, -7};

}  // namespace

void CellScript::Show() {
    Turn(refTile->rotation);
    image->SetEnabled(true);
    shadow->SetEnabled(Director().shadowsSupported);
    Owner().SetActive(true);
}

void CellScript::ShowEmpty() {
    image->SetEnabled(false);
    shadow->SetEnabled(false);
}

void CellScript::Hide() {
    ShowEmpty();
    Owner().SetActive(false);
}

void CellScript::Turn(int rotation) {
    Owner().SetRotation(AngleOf(rotation));
    // Turned back against the cell's rotation, so the shadow falls the same way on screen.
    shadow->SetDistance(Turned(SHADOW_DISTANCE, -rotation));
}

}  // namespace quillory
