#include <algorithm>
#include <array>

#include "core/sound_fx_manager.h"
#include "puzzle/board.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/piece_shadow.h"
#include "puzzle_screens/glow_effect.h"

namespace quillory {

namespace {

constexpr int CORNERS_TO_LOCK = 3;

GlowEffect& AddGlow(const Tile& tile) {
    auto& glow = tile.Owner().Add<GlowEffect>();
    glow.glowMaterial = tile.glowMaterial;
    return glow;
}

}  // namespace

void Board::AddTileToGroup(Tile& selectedTile) {
    // Above, below, right and left, as the sides of an upright piece.
    const std::array sides{-columns, columns, -1, 1};
    for (const Tile* tile : GroupOf(selectedTile)) {
        if (tile->currentIndex == OffBoardIndex()) continue;
        for (const int sideId : sides) CheckSideTile(*tile, sideId, selectedTile);
    }
}

/// The neighbour is looked for where it lies, and not in the cell beside: a turned group's pieces drift from
/// the centres of their cells, and across a large board a neighbour may be filed two cells away, or in the
/// same cell.
void Board::CheckSideTile(const Tile& tile, int sideId, Tile& selectedTile) {
    const int wantedId = tile.id - RotateSideId(sideId, tile.rotation);
    if (wantedId < 0 || wantedId >= PieceCount()) return;
    Tile& other = TileAt(wantedId);
    if (other.groupId == tile.groupId || other.currentIndex == OffBoardIndex()) return;
    if (!rotationWisePair(other, tile)) return;
    const Vec2 apart = other.Position() - tile.Position() - OffsetBetween(tile.id, other.id, tile.rotation);
    if (!IsSideBySide(apart)) return;

    BringSideBySide(tile, other, apart);
    AddChildsToParent(std::max(other.groupId, tile.groupId), std::min(other.groupId, tile.groupId),
                      selectedTile);
}

/// The distance keeps the last piece of a row from matching the first of the next.
bool Board::rotationWisePair(const Tile& neighbourTile, const Tile& tileScript) const {
    const Cell apart = glm::abs(HomeCell(neighbourTile.id) - HomeCell(tileScript.id));
    return neighbourTile.rotation == tileScript.rotation && apart.x <= 1 && apart.y <= 1;
}

/// Upright pieces that are side by side already lie exactly so. Turned ones may lie a few pixels astray, and
/// then the smaller group moves up to the larger, or the one just put down up to the one at rest.
void Board::BringSideBySide(const Tile& tile, const Tile& other, Vec2 apart) {
    if (apart == Vec2(0)) return;
    const bool otherMoves = GroupOf(other).size() < GroupOf(tile).size();
    const Tile& moving = otherMoves ? other : tile;
    for (Tile* piece : GroupOf(moving)) {
        piece->Owner().SetLocalPosition(piece->Position() + (otherMoves ? -apart : apart));
        piece->Shadow().OnMousePositionDeactive();
    }
    UpdateTilesInTilesPositionsArray(moving);
}

void Board::AddChildsToParent(int fromGroup, int toGroup, Tile& selectedTile) {
    if (IsLocked(TileAt(fromGroup))) _lockGroup = GroupObject(toGroup).Name();
    for (Tile* tile : GroupOf(TileAt(fromGroup))) {
        tile->Owner().SetParent(GroupObject(toGroup), Keep::LocalValues);
        tile->groupId = toGroup;
        tile->Shadow().OnMousePositionDeactive();
    }

    if (!IsCompleted()) {
        AddGlow(selectedTile).Glow();
        Sounds().PlayMatchingPuzzlePiece();
        for (const Tile* tile : GroupOf(selectedTile)) AddGlow(*tile).Glow();
    }
    Game().CountProgress();
}

void Board::CheckLockToBorders(const Tile& selectedTile) {
    if (BordersLocked()) return;
    const std::array corners{0, columns - 1, columns * (rows - 1), PieceCount() - 1};
    const auto isAtHomeInGroup = [&](int id) {
        return TileAt(id).groupId == selectedTile.groupId && TileAt(id).currentIndex == IndexOf(HomeCell(id));
    };
    if (std::ranges::count_if(corners, isAtHomeInGroup) < CORNERS_TO_LOCK) return;
    _lockToBorders = true;
    _lockGroup = GroupObject(selectedTile.groupId).Name();
}

bool Board::IsCompleted() const {
    return std::ranges::all_of(tiles, [](const Ref<Tile>& tile) { return tile->groupId == 0; });
}

void Board::ShowGlowOnTiles(float glowTime, float glowResetTime, float glowMaxValue,
                            float glowNormalValue) const {
    for (const Ref<Tile>& tile : tiles) {
        GlowEffect& glow = AddGlow(*tile);
        glow.glowTime = glowTime;
        glow.glowResetTime = glowResetTime;
        glow.glowMax = glowMaxValue;
        glow.glowNormalValue = glowNormalValue;
        glow.Glow();
    }
}

}  // namespace quillory
