/// Turns the board in play into a saved-board record and back. It lives on the director's object.
#pragma once

#include <vector>

#include "core/manager_slots.h"
#include "core/model/fwd.h"
#include "core/model/saved_board.h"
#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class Board;
struct RestoredGroup;

class GameStateManager : public Component {
public:
    /// A group that is held, snapping or turning is written where it last rested.
    QLGameStateModel GetGameState() const;
    /// Writes the board in play and then the progress file. A failure is logged.
    void SaveGameState(const ProgressPtr& progressModel);
    /// Writes the progress file alone.
    void SaveGameState();
    /// What the progress file holds; empty when there is none.
    PuzzleStatesPtr GetPuzzleStatesModel() const;

    /// Lays the saved game on a freshly cut board and answers the seconds spent on it. A missing or damaged
    /// file leaves the board as it is.
    float LoadGameState(Board& board, const QLProgressModel& progressModel);

private:
    static void RearrangeTiles(Board& board, const RestoredGroup& group);
    static void AssignTilePositions(Board& board, std::vector<RestoredGroup> groups);
    static void UpdateInventory(const Board& board);
};

template <>
struct ManagerSlot<Slot::GameState> {
    using type = GameStateManager;
};

}  // namespace quillory
