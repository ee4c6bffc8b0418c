/// Checks a saved board against the board that it is to be laid on, before any piece is touched.
#pragma once

#include <string>
#include <vector>

#include "core/model/saved_board.h"
#include "puzzle/board_grid.h"

namespace quillory {

/// A saved group that fits: in its true shape, upright on the centres of cells, and within the player's
/// reach.
struct RestoredGroup {
    struct Piece {
        int id;
        Vec2 position;
    };

    int id = 0;
    int rotation = 0;
    /// As it was saved.
    float z = 0;
    std::vector<Piece> pieces;
};

/// Throws JsonError for what the lenient reader would pass over: a text cut short, or a word for a number.
QLGameStateModel ReadSavedBoard(const std::string& text);

/// The groups that have pieces on the board. Throws JsonError, with the reason, when anything does not fit.
/// Stack indexes are not used, as they hold only for the margin under which they were saved.
std::vector<RestoredGroup> CheckSavedBoard(const QLGameStateModel& saved, const BoardGrid& grid,
                                           bool rotationEnabled);

}  // namespace quillory
