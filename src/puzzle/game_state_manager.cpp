/*
 * Turns the groups on the board into a JSON record and lays such a record on a new board. Saving
 * writes the board's own file first and goes on to the progress file only if that worked. Loading
 * reads and checks the whole record before it touches a tile, then places the pieces, enters their
 * groups in the board's position array and hides the tray cells of placed pieces.
 */
#include "puzzle/game_state_manager.h"

#include <algorithm>

#include "core/game_director.h"
#include "core/model/json.h"
#include "core/model/puzzle_states.h"
#include "core/utility.h"
#include "platform/files.h"
#include "puzzle/board.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/piece_shadow.h"
#include "puzzle/saved_board_check.h"
#include "puzzle/tray_cell.h"
#include "puzzle_screens/timer.h"

namespace quillory {

namespace {

// The director's present settings are part of the request, so a load has to run under the same
// ones as the save.
std::string FileNameOf(const QLProgressModel& progress) {
    const GameDirector& director = Director();
    return progress.GetFileNameForPuzzle(
        {director.puzzleType, director.rotationEnabled, director.timerEnabled});
}

/// Answers whether the file was written.
bool Write(const std::string& fileName, const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const platform::FileError& failure) {
        LogError("~~~ Cannot save \"{}\": {}", fileName, failure.what());
        return false;
    }
}

}  // namespace

QLGameStateModel GameStateManager::GetGameState() const {
    QLGameStateModel state;
    state.TimeSpent = Game().timer->TimeElapsed;
    state.isBorderEnabled = true;
    for (const std::vector<Tile*>& group : Game().Board().GroupsOnBoard()) {
        // Groups are numbered afresh by their place in the record, not by the tiles' own groupId.
        // A group without a resting piece still gets an empty entry, which keeps the numbers free
        // of gaps.
        const int groupId = static_cast<int>(state.TileGroups.size());
        std::vector<QLGameStateTileModel> pieces;
        for (const Tile* tile : group) {
            // A piece without a rest, such as one flying to the tray, has no place to record.
            if (!tile->rest) continue;
            const auto& [position, z, rotation, index] = *tile->rest;
            pieces.emplace_back(tile->id, index, groupId, glm::vec3(position, z), rotation, true);
        }
        state.TileGroups.emplace_back(groupId, std::move(pieces));
    }
    return state;
}

void GameStateManager::SaveGameState(const ProgressPtr& progressModel) {
    const Ref<GamePlayManager> game = Director().GamePlayManager;
    // A board that is still being cut would replace the saved one with nothing.
    if (!game || !game->isGameLoaded) return;
    const std::string fileName = FileNameOf(*progressModel);
    const std::string text = GetGameState().ToJsonNode().ToString();
    // When the board cannot be written, the progress model and its file stay as they were.
    if (!Write(fileName, [&] { Utility::SaveCurrentPuzzleLocally(fileName, text); })) return;
    Director().puzzleStates->ReplaceProgressModel(progressModel);
    SaveGameState();
}

void GameStateManager::SaveGameState() {
    Write(Utility::PUZZLE_STATES_FILE, [] { Utility::SavePuzzleStatesLocally(*Director().puzzleStates); });
}

PuzzleStatesPtr GameStateManager::GetPuzzleStatesModel() const {
    return QLPuzzleStatesModel::Load();
}

float GameStateManager::LoadGameState(Board& board, const QLProgressModel& progressModel) {
    std::vector<RestoredGroup> groups;
    float timeSpent = 0;
    const std::string fileName = FileNameOf(progressModel);
    // Both results are set only after the check has passed, so a throw leaves no groups and 0
    // seconds, and the steps below place nothing.
    try {
        const std::optional<std::string> text = Utility::LoadCurrentPuzzleLocally(fileName);
        const QLGameStateModel saved = text ? ReadSavedBoard(*text) : QLGameStateModel();
        groups = CheckSavedBoard(saved, board, Director().rotationEnabled);
        timeSpent = saved.TimeSpent;
    } catch (const std::runtime_error& failure) {
        Utility::KeepDamaged(fileName, failure.what());
    }
    for (const RestoredGroup& group : groups) RearrangeTiles(board, group);
    AssignTilePositions(board, std::move(groups));
    UpdateInventory(board);
    return timeSpent;
}

void GameStateManager::RearrangeTiles(Board& board, const RestoredGroup& group) {
    // One layer for each piece after the first: 0 for a single piece, two layers for a group of
    // three. This is the least z that the clamp below allows.
    const float layerDepth = Board::LAYER_DEPTH * static_cast<float>(group.pieces.size() - 1);
    for (const auto& [id, position] : group.pieces) {
        Tile& tile = board.TileAt(id);
        tile.groupId = group.id;
        tile.rotation = group.rotation;
        tile.ApplyRotation();

        Object& piece = tile.Owner();
        piece.SetParent(board.GroupObject(group.id), Keep::LocalValues);
        piece.SetLocalPosition(position);
        piece.SetZ(std::clamp(group.z, layerDepth, layerDepth + Board::COVERED_DEPTH));
        piece.SetActive(true);
        // The shadow starts as a copy of the piece, so rotation, parent and position must be set
        // by now. The second call then hangs it beside the piece in the group.
        tile.Shadow().OnCreateShadow();
        tile.Shadow().OnMousePositionDeactive();
    }
}

void GameStateManager::AssignTilePositions(Board& board, std::vector<RestoredGroup> groups) {
    // The greatest z goes first and equal ones keep their order: 3, 1, 3 is entered as first,
    // third, second. A group's id must also be a tile's id here.
    std::ranges::stable_sort(groups, std::greater{}, &RestoredGroup::z);
    for (const RestoredGroup& group : groups) board.UpdateTilesInTilesPositionsArray(board.TileAt(group.id));
}

void GameStateManager::UpdateInventory(const Board& board) {
    for (const Ref<Tile>& tile : board.tiles) {
        if (tile->IsOnBoard()) tile->cell->Hide();
    }
}

}  // namespace quillory
