/*
 * Finds a piece's column and row from its id through the board, and tests them for the picture's
 * edge.
 */
#include "puzzle/tiles.h"

#include "puzzle/board.h"
#include "puzzle/tray_cell.h"

namespace quillory::Utility {

bool isBorderTile(const CellScript& cell, const Board& board) {
    const int column = GetColumnForTile(cell.refTile->id, board);
    const int row = GetRowForTile(cell.refTile->id, board);
    // With 4 rows and 5 columns, that is row 0 or 3, or column 0 or 4.
    return row == 0 || row == board.rows - 1 || column == 0 || column == board.columns - 1;
}

int GetColumnForTile(int i, const Board& board) {
    return board.GetColumnForTile(i);
}

int GetRowForTile(int i, const Board& board) {
    return board.GetRowForTile(i);
}

}  // namespace quillory::Utility
