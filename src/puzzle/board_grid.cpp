#include "puzzle/board_grid.h"

#include <array>

namespace quillory {

Vec2 Turned(Vec2 vector, int rotation) {
    const Vec2 heading = Direction(AngleOf(rotation));
    return heading * vector.x + Vec2{-heading.y, heading.x} * vector.y;
}

Vec2 BoardGrid::OffsetBetween(int fromId, int toId, int rotation) const {
    return Turned((HomeCell(toId) - HomeCell(fromId)) * CellSize(), rotation);
}

Cell BoardGrid::CellSize(int rotation) const {
    if (rotation % 2 == 0) return {pieceHorizontalDistance, pieceVerticalDistance};
    return {pieceVerticalDistance, pieceHorizontalDistance};
}

Cell BoardGrid::CellUnder(Vec2 position, int rotation) const {
    Cell cell = position / Vec2(CellSize(rotation));
    if (position.x < 0 && extraHorizontalTileSpace > 0) --cell.x;
    if (position.y < 0 && extraVerticalTileSpace > 0) --cell.y;
    return cell;
}

Vec2 BoardGrid::CentreOf(Cell cell, int rotation) const {
    const Cell size = CellSize(rotation);
    return cell * size + size / 2;
}

int BoardGrid::IndexOf(Cell cell) const {
    const int column = cell.x + extraHorizontalTileSpace;
    const int row = cell.y + extraVerticalTileSpace;
    const bool inside = column >= 0 && column < newColumns() && row >= 0 && row < newRows();
    return inside ? column + row * newColumns() : OUTSIDE;
}

int BoardGrid::GetCurrentPositionOfTile(Vec2 position, int rotation) const {
    return IndexOf(CellUnder(position, rotation));
}

Vec2 BoardGrid::SnapPosition(Vec2 position, int rotation) const {
    const Cell margin{extraHorizontalTileSpace, extraVerticalTileSpace};
    const Cell last = Cell{columns, rows} + margin - 1;
    return CentreOf(glm::clamp(CellUnder(position, rotation), -margin, last), rotation);
}

int BoardGrid::RotateSideId(int sideId, int rotation) const {
    const std::array<int, TURNS_IN_CIRCLE> sides{-columns, 1, columns, -1};
    const auto side = std::ranges::find(sides, sideId) - sides.begin();
    return sides[static_cast<std::size_t>(side + rotation) % sides.size()];
}

}  // namespace quillory
