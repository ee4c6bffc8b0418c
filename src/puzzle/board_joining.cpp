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
    const std::array<std::pair<Cell, int>, 4> sides{
        {{{0, 1}, -columns}, {{0, -1}, columns}, {{1, 0}, -1}, {{-1, 0}, 1}}};
    for (const Tile* tile : GroupOf(selectedTile)) {
        const Cell cell = CellUnder(tile->Position(), tile->rotation);
        if (IndexOf(cell) == OUTSIDE) continue;
        for (const auto& [step, sideId] : sides) {
            const int beside = IndexOf(cell + step);
            if (beside != OUTSIDE) CheckSideTile(beside, *tile, sideId, selectedTile);
        }
    }
}

void Board::CheckSideTile(int tilePosition, const Tile& tile, int sideId, Tile& selectedTile) {
    const int wantedId = tile.id - RotateSideId(sideId, tile.rotation);
    for (const Ref<Tile>& other : StackAt(tilePosition).tiles) {
        if (other->groupId == tile.groupId) return;
        if (other->id != wantedId || !rotationWisePair(*other, tile)) continue;
        AddChildsToParent(std::max(other->groupId, tile.groupId), std::min(other->groupId, tile.groupId),
                          selectedTile);
    }
}

/// The distance keeps the last piece of a row from matching the first of the next.
bool Board::rotationWisePair(const Tile& neighbourTile, const Tile& tileScript) const {
    const Cell apart = glm::abs(HomeCell(neighbourTile.id) - HomeCell(tileScript.id));
    return neighbourTile.rotation == tileScript.rotation && apart.x <= 1 && apart.y <= 1;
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
