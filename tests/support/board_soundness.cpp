/*
 * Compares the separate records kept of each piece: the stacks on the board, the piece's own index
 * and group number, and where its object really stands. BoardIsSound first turns the stacks round
 * into a list of stack numbers for each piece, then has every piece judged against its list and
 * its group's first piece. It stops at the first piece that fails and names it with the reason.
 */
#include "support/board_soundness.h"

#include <cmath>

#include "puzzle/input_manager.h"
#include "puzzle/tray_cell.h"
#include "support/puzzle_steps.h"

namespace support {

using namespace quillory;

namespace {

constexpr float FARTHEST_SHADOW = 8.6f;

// Measured in the board's own space, so the board's place and scale on the screen do not alter the
// distances.
Vec2 OnBoard(const Object& object) {
    return TheBoard().Owner().LocalToWorld().Inverse().Point(object.WorldPosition());
}

/// Empty when nothing is.
std::string WhatIsWrongWith(const Tile& tile, const std::vector<int>& stacks) {
    const Board& board = TheBoard();
    const Tile& first = Piece(tile.groupId);
    // One comparison catches a piece in no stack, in two, or in another than it believes: for
    // index 5, the lists {}, {4, 5} and {4} all fail.
    if (stacks != std::vector{tile.currentIndex}) return "is not in exactly its own stack";
    // A group bears the lowest id among its pieces, so pieces 3 and 7 form group 3.
    if (first.groupId != first.id || first.id > tile.id) return "is in a group with a wrong number";
    if (!tile.Owner().IsWithin(board.GroupObject(tile.groupId))) return "hangs outside its group";
    if (tile.IsOnBoard() != first.IsOnBoard() || tile.rotation != first.rotation)
        return "differs from its group";

    if (tile.shadowRef && glm::distance(OnBoard(*tile.shadowRef), OnBoard(tile.Owner())) > FARTHEST_SHADOW) {
        return "has lost its shadow";
    }

    const bool moving = QLInputManager::Instance()->GroupAlreadyAttachedToFinger(tile.groupId);
    // A piece in motion may be part of the way through a turn, so only its distance from the first
    // piece is compared, not the direction. The exact checks further down hold only at rest.
    if (moving || !tile.rest) {
        if (tile.currentIndex != board.OffBoardIndex()) return "is filed in a cell though it does not rest";
        const Vec2 apart = board.OffsetBetween(first.id, tile.id, 0);
        const bool whole = std::abs(glm::distance(OnBoard(tile.Owner()), OnBoard(first.Owner())) -
                                    glm::length(apart)) < 0.1f;
        return whole ? "" : "has come away from its moving group";
    }
    if (tile.cell->image->Enabled()) return "is both on the board and in the tray";
    if (tile.Position() - first.Position() != board.OffsetBetween(first.id, tile.id, tile.rotation)) {
        return "is out of place in its group";
    }
    const Cell cell = board.CellUnder(tile.Position());
    // Only an upright piece must sit on a cell's centre; a turned one may rest between cells,
    // though still on whole pixels.
    if (tile.rotation == 0 && tile.Position() != board.CentreOf(cell)) return "rests upright between cells";
    if (tile.Position() != glm::round(tile.Position())) return "rests between pixels";
    // A piece resting outside the grid belongs to the off-board stack.
    const int index = board.IndexOf(cell) == Board::OUTSIDE ? board.OffBoardIndex() : board.IndexOf(cell);
    return tile.currentIndex == index ? "" : "is filed in a wrong cell";
}

}  // namespace

testing::AssertionResult BoardIsSound() {
    const Board& board = TheBoard();
    // Indexed by piece id, so the ids must run from 0 without reaching the number of pieces.
    std::vector<std::vector<int>> stacksOf(board.tiles.size());
    for (std::size_t index = 0; index < board.tilesPositions.size(); ++index) {
        for (const Ref<Tile>& tile : board.tilesPositions[index].tiles) {
            stacksOf[tile->id].push_back(static_cast<int>(index));
        }
    }
    for (const Ref<Tile>& tile : board.tiles) {
        const std::string wrong = WhatIsWrongWith(*tile, stacksOf[tile->id]);
        if (!wrong.empty()) return testing::AssertionFailure() << "piece " << tile->id << " " << wrong;
    }
    return testing::AssertionSuccess();
}

}  // namespace support
