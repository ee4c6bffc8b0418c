/*
 * Converts between positions, cells and stack indices, and works out how pieces lie to each other
 * when turned. The board's first cell starts at the origin, so cells in the margin to the left or
 * below have negative coordinates. A lookup outside the margin answers OUTSIDE, whereas
 * SnapPosition pulls it to the nearest cell.
 */
#include "puzzle/board_grid.h"

#include <array>

namespace quillory {

Vec2 Turned(Vec2 vector, int rotation) {
    const Vec2 heading = Direction(AngleOf(rotation));
    // The second term runs along the heading turned by a quarter: with heading (0, 1), the vector
    // (3, 4) becomes (-4, 3).
    return heading * vector.x + Vec2{-heading.y, heading.x} * vector.y;
}

Vec2 BoardGrid::OffsetBetween(int fromId, int toId, int rotation) const {
    return Turned((HomeCell(toId) - HomeCell(fromId)) * CellSize(), rotation);
}

Cell BoardGrid::CellUnder(Vec2 position) const {
    Cell cell = position / Vec2(CellSize());
    // The conversion to whole cells cuts towards zero: at a width of 100, -30 gives 0 and must
    // become -1. Without a margin it stays in column 0.
    if (position.x < 0 && extraHorizontalTileSpace > 0) --cell.x;
    if (position.y < 0 && extraVerticalTileSpace > 0) --cell.y;
    return cell;
}

Vec2 BoardGrid::CentreOf(Cell cell) const {
    return cell * CellSize() + CellSize() / 2;
}

int BoardGrid::IndexOf(Cell cell) const {
    // With a margin of 2, cell (-2, -2) becomes column 0 and row 0, hence index 0.
    const int column = cell.x + extraHorizontalTileSpace;
    const int row = cell.y + extraVerticalTileSpace;
    const bool inside = column >= 0 && column < newColumns() && row >= 0 && row < newRows();
    return inside ? column + row * newColumns() : OUTSIDE;
}

int BoardGrid::GetCurrentPositionOfTile(Vec2 position) const {
    return IndexOf(CellUnder(position));
}

Vec2 BoardGrid::SnapPosition(Vec2 position) const {
    const Cell margin{extraHorizontalTileSpace, extraVerticalTileSpace};
    const Cell last = Cell{columns, rows} + margin - 1;
    return CentreOf(glm::clamp(CellUnder(position), -margin, last));
}

bool BoardGrid::IsSideBySide(Vec2 apart) const {
    // A drop moves a piece by at most half a cell, so a piece dropped where it would join lies no farther.
    return glm::all(glm::lessThanEqual(2.0f * glm::abs(apart), Vec2(CellSize())));
}

int BoardGrid::RotateSideId(int sideId, int rotation) const {
    // Sides are steps between ids, listed in turning order. On 7 columns one turn takes -7 to 1,
    // and -1 wraps round to -7. `sideId` must be one of the four.
    const std::array<int, TURNS_IN_CIRCLE> sides{-columns, 1, columns, -1};
    const auto side = std::ranges::find(sides, sideId) - sides.begin();
    return sides[static_cast<std::size_t>(side + rotation) % sides.size()];
}

}  // namespace quillory
