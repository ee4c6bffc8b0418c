/*
 * Decides which of two overlapping groups lies on top, by depth: a greater z lies deeper. A
 * dropped group goes to the layer of its size and takes that layer's depth, while the groups it
 * covers there sink by half a step. Lifting it brings them back up. Restored boards are put in
 * order among siblings instead.
 */
#include <algorithm>
#include <ranges>

#include "puzzle/board.h"

namespace quillory {

int Board::LayerOf(const Tile& piece) const {
    const Ref<Object> layer = GroupObject(piece.groupId).Parent();
    return static_cast<int>(std::ranges::find(sortGroupDictionary, layer) - sortGroupDictionary.begin());
}

void Board::ChangeZAxis(const Tile& piece, float z) const {
    for (Tile* tile : GroupOf(piece)) {
        tile->Owner().SetZ(z);
        if (tile->shadowRef) tile->shadowRef->SetZ(z + Tile::SHADOW_DEPTH);
        // A resting piece remembers its depth, which must follow the change.
        if (tile->rest) tile->rest->z = z;
    }
}

void Board::SetZAxisOnDragBegin(const Tile& piece) {
    const int layer = LayerOf(piece);
    // The last layer, numbered like the piece count, holds groups that were never dropped and so
    // cover nothing.
    if (layer != PieceCount()) SetDepthOfGroupsBeneath(piece, LAYER_DEPTH * static_cast<float>(layer));
}

void Board::RepositionSortGroups(const Tile& piece) {
    // Three pieces go to layer 2, at depth 8; a group they cover sinks to 10, still above layer 3
    // at 12. The parent is set first because the depth is worked out from it.
    GroupObject(piece.groupId).SetParent(*sortGroupDictionary[GroupOf(piece).size() - 1], Keep::LocalValues);
    SetZAxisOnDragEnd(piece);
}

void Board::SetZAxisOnDragEnd(const Tile& piece) {
    const float z = LAYER_DEPTH * static_cast<float>(LayerOf(piece));
    ChangeZAxis(piece, z);
    SetDepthOfGroupsBeneath(piece, z + COVERED_DEPTH);
}

/// In each cell of the group, that is the uppermost other group of the same layer.
void Board::SetDepthOfGroupsBeneath(const Tile& piece, float z) {
    const Object* layer = GroupObject(piece.groupId).Parent();
    const auto isRival = [&](const Ref<Tile>& other) {
        return other->groupId != piece.groupId && GroupObject(other->groupId).Parent() == layer;
    };
    for (const Tile* tile : GroupOf(piece)) {
        // Sharing the off-board stack does not mean lying on one another.
        if (tile->currentIndex == OffBoardIndex()) continue;
        const auto downwards = std::views::reverse(StackAt(tile->currentIndex).tiles);
        const auto rival = std::ranges::find_if(downwards, isRival);
        // ChangeZAxis moves the rival's whole group, so a group met again in another cell already
        // has this depth and is skipped.
        if (rival != downwards.end() && (*rival)->Owner().Z() != z) ChangeZAxis(**rival, z);
    }
}

void Board::SortGroupsForLoadedGameState() {
    if (groups.empty()) groups = groupObjects;
    InsertionSort();
    // Each group goes in front of those before it, so the order is reversed: sizes 1, 2, 5 end as
    // 5, 2, 1.
    for (const Ref<Object>& group : groups) group->SetAsFirstSibling();
}

void Board::InsertionSort() {
    const auto size = [](const Ref<Object>& group) { return group->ChildCount(); };
    for (auto next = groups.begin(); next != groups.end(); ++next) {
        // Moves the next group behind the last that is not larger: 1, 3, 3 followed by 2 becomes
        // 1, 2, 3, 3.
        std::rotate(std::ranges::upper_bound(groups.begin(), next, size(*next), {}, size), next, next + 1);
    }
}

}  // namespace quillory
