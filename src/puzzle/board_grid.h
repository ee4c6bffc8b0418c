/// The cells in which pieces rest: those of the picture, and a margin round it.
///
/// Positions are picture pixels from the picture's lower left corner, and rotations are quarter turns
/// clockwise. Every piece snaps to, and is filed in, the cell that holds its centre, however it is turned. In
/// a group turned a quarter the pieces lie a cell's height apart along a row and a cell's width apart up a
/// column, so most of them drift from the centres of their cells.
#pragma once

#include "core/prelude.h"
#include "engine/geometry.h"

namespace quillory {

/// A column and a row; (0, 0) is the picture's lower left cell.
using Cell = glm::ivec2;

inline constexpr int TURNS_IN_CIRCLE = 4;

constexpr float AngleOf(int rotation) {
    return -90.0f * static_cast<float>(rotation);
}

/// A vector after so many quarter turns, which may be negative.
Vec2 Turned(Vec2 vector, int rotation);

struct BoardGrid {
    static constexpr int OUTSIDE = -1;

    int columns = 0, rows = 0;
    int pieceHorizontalDistance = 0, pieceVerticalDistance = 0;
    /// Margin columns on either side, and margin rows below and above.
    int extraHorizontalTileSpace = 0, extraVerticalTileSpace = 0;

    int ExtraHorizontalTileSpace() const { return extraHorizontalTileSpace; }
    int ExtraVerticalTileSpace() const { return extraVerticalTileSpace; }
    int PieceCount() const { return columns * rows; }
    int newColumns() const { return columns + 2 * ExtraHorizontalTileSpace(); }
    int newRows() const { return rows + 2 * ExtraVerticalTileSpace(); }
    /// The stack of the pieces that lie in no cell. It follows those of the cells.
    int OffBoardIndex() const { return newColumns() * newRows(); }

    int GetColumnForTile(int id) const { return id % columns; }
    int GetRowForTile(int id) const { return id / columns; }
    Cell HomeCell(int id) const { return {GetColumnForTile(id), GetRowForTile(id)}; }
    /// From one piece's centre to another's, when they are joined.
    Vec2 OffsetBetween(int fromId, int toId, int rotation) const;

    Cell CellSize() const { return {pieceHorizontalDistance, pieceVerticalDistance}; }
    Cell CellUnder(Vec2 position) const;
    Vec2 CentreOf(Cell cell) const;
    /// The cell's stack, or OUTSIDE.
    int IndexOf(Cell cell) const;
    int GetCurrentPositionOfTile(Vec2 position) const;
    /// The centre of the cell under a position, or of the nearest cell of the grid.
    Vec2 SnapPosition(Vec2 position) const;
    /// Whether a piece that lies `apart` from where it would join another is side by side with it: no farther
    /// than the half cell by which a drop may move it.
    bool IsSideBySide(Vec2 apart) const;

    /// A side is what must be added to a neighbour's id to give the piece's own. This answers which side of a
    /// turned piece faces the way that `sideId` faces on an upright one.
    int RotateSideId(int sideId, int rotation) const;
};

}  // namespace quillory
