/*
 * Gives a piece's canvas a sorting order by the size of its group: the larger the group, the lower
 * the order. An index then raises it in steps of two.
 */
#include "engine/ui/canvas.h"
#include "puzzle/board.h"

namespace quillory {

namespace {

constexpr int LOWEST_ORDER = 150;

}  // namespace

int Board::GetZOrderForTile(int groupCount) const {
    // With 42 pieces, a lone piece starts at 1872, a group of 41 at 192 and the whole picture at
    // 150.
    return PieceCount() * (PieceCount() - groupCount) + LOWEST_ORDER;
}

void Board::AdjustZOrder(Canvas& canvas, int groupCount, int index) const {
    canvas.SetSortingOrder(GetZOrderForTile(groupCount) + 2 * index);
}

void Board::AdjustZOrderForShadow(Canvas& canvas, int groupCount, int index) const {
    canvas.SetSortingOrder(GetZOrderForShadow(groupCount) + 2 * index);
}

void Board::SetZOrderRecursively(const Object& sortGroup) const {
    for (Tile* tile : sortGroup.GetAllInChildren<Tile>()) tile->SetSorting(1);
}

}  // namespace quillory
