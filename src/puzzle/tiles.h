/// Where a piece belongs in its picture.
#pragma once

namespace quillory {

class Board;
class CellScript;

namespace Utility {

/// Whether the piece of a tray cell belongs to the picture's outer ring.
bool isBorderTile(const CellScript& cell, const Board& board);
int GetColumnForTile(int i, const Board& board);
int GetRowForTile(int i, const Board& board);

}  // namespace Utility
}  // namespace quillory
