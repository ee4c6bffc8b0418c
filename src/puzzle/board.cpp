/*
 * Keeps three records of each piece in step: the stack it lies in, the group it belongs to and the
 * layer that holds the group. A new or restarted board needs its stacks first, then each piece
 * dealt into a group of its own, and the layers last, because making them hangs the existing
 * groups there. In play, a group's pieces are filed off the board or by their positions, and
 * SelectGroup hangs the group under one piece until UnselectGroup returns it.
 */
#include "puzzle/board.h"

#include "core/game_director.h"
#include "puzzle/input_manager.h"
#include "puzzle/tile_handler.h"
#include "puzzle/tray_cell.h"

namespace quillory {

namespace {

constexpr int UI_LAYER = 5;

Object& AddHolder(Object& board, std::string name, const char* tag) {
    Object& holder = board.AddChild(std::move(name));
    holder.tag = tag;
    holder.layer = UI_LAYER;
    return holder;
}

}  // namespace

Board::Board(const BoardDimensions& dimensions)
    : BoardGrid{dimensions.columns, dimensions.rows, dimensions.cellWidth, dimensions.cellHeight},
      dimensions(dimensions),
      groupObjects(static_cast<std::size_t>(PieceCount())) {}

std::vector<Tile*> Board::GroupOf(const Tile& tile) const {
    std::vector<Tile*> group;
    for (const Ref<Tile>& each : tiles) {
        if (each->groupId == tile.groupId) group.push_back(each.Get());
    }
    return group;
}

std::vector<std::vector<Tile*>> Board::GroupsOnBoard() const {
    // A group bears the id of the piece that it was created for, so one slot a piece is enough.
    std::vector<std::vector<Tile*>> members(tiles.size());
    for (const Ref<Tile>& each : tiles) {
        if (each->IsOnBoard()) members[static_cast<std::size_t>(each->groupId)].push_back(each.Get());
    }
    return members;
}

void Board::InitializeTilePositionsArray() {
    tilesPositions.assign(static_cast<std::size_t>(OffBoardIndex()) + 1, {});
}

void Board::MoveToStack(Tile& tile, int index) {
    // The old index is needed to find the stack that the piece leaves, so it is overwritten last.
    StackAt(tile.currentIndex).Remove(tile);
    StackAt(index).Add(tile);
    tile.currentIndex = index;
}

void Board::UpdateTilesInTilesPositionsArray(const Tile& piece) {
    for (Tile* tile : GroupOf(piece)) {
        const int index = GetCurrentPositionOfTile(tile->Position());
        MoveToStack(*tile, index == OUTSIDE ? OffBoardIndex() : index);
        // Noted after the move, so that the rest holds the new stack index.
        tile->rest = {tile->Position(), tile->Owner().Z(), tile->rotation, tile->currentIndex};
    }
}

void Board::SetTilesOnTempPosition(const Tile& piece) {
    for (Tile* tile : GroupOf(piece)) MoveToStack(*tile, OffBoardIndex());
}

void Board::SelectGroup(const Tile& piece) {
    childs.clear();
    for (Object* child : GroupObject(piece.groupId).Children()) {
        // The piece itself is left out, as it cannot hang under itself. The group's shadows are
        // children too and travel along.
        if (child != &piece.Owner()) childs.emplace_back(child);
    }
    for (const Ref<Object>& child : childs) child->SetParent(piece.Owner());
}

void Board::UnselectGroup(const Tile& piece) {
    for (Object* child : piece.Owner().Children()) child->SetParent(GroupObject(piece.groupId));
}

void Board::CreateGroup(Tile& tile, int i) {
    Object& group = AddHolder(Owner(), std::to_string(i), "TileGroup");
    groupObjects[static_cast<std::size_t>(i)] = group;
    tile.Owner().SetParent(group, Keep::LocalValues);
    tile.groupId = i;
}

void Board::CreateAndAssignSortGroups() {
    sortGroupDictionary.assign(tiles.size() + 1, nullptr);
    // Last to first: where two groups lie equally deep, the one in the lower layer is then on top.
    for (std::size_t number = sortGroupDictionary.size(); number-- > 0;) {
        sortGroupDictionary[number] = AddHolder(Owner(), fmt::format("Sort Group {}", number), "SortGroup");
    }
    for (const Ref<Object>& group : groupObjects) {
        group->SetParent(*sortGroupDictionary.back(), Keep::LocalValues);
    }
}

int Board::DrawRotation() {
    return Director().rotationEnabled ? RandomRange(0, TURNS_IN_CIRCLE) : 0;
}

// Expects `rotation` and `cell` to be set. It adds the piece to the off-board stack without
// removing it from another, so the stacks must have been emptied before.
void Board::Deal(Tile& tile) {
    tile.PutAway();
    CreateGroup(tile, tile.id);
    tile.ApplyRotation();
    tile.cell->Show();
    tile.currentIndex = OffBoardIndex();
    StackAt(tile.currentIndex).Add(tile);
}

void Board::Restart() {
    InitializeTilePositionsArray();
    for (const Ref<Tile>& tile : tiles) {
        tile->rotation = DrawRotation();
        Deal(*tile);
    }
    // SortGroupsForLoadedGameState fills this list only when it is empty, so old groups left here
    // would be sorted in place of the new ones.
    groups.clear();
    // Dealing has already moved the pieces into new groups that hang at the board. Destroyed any
    // earlier, the layers would take the pieces with them.
    for (const Ref<Object>& layer : sortGroupDictionary) layer->Destroy();
    CreateAndAssignSortGroups();

    QLInputManager::Instance()->ResetInputManager();
    QLTileHandler::ForgetHeldGroups();
    longPress = false;
    longPressTiles = nullptr;
    _lockToBorders = false;
    _lockGroup.clear();
}

}  // namespace quillory
