#include "core/constants.h"
#include "core/director_hooks.h"
#include "core/game_director.h"
#include "core/model/puzzle_states.h"
#include "core/popup_controller.h"
#include "core/utility.h"

namespace quillory {

void GameDirector::RunPuzzleScene() {
    QLConstants::IS_WON = false;
    isCameFromGame = true;
    Hooks().HideDownloadBar();
    QLPopupController::Instance()->ClearQueue();
    LoadScene(QLConstants::EMPTY_SCENE);
}

void GameDirector::SaveGameState() {
    if (const ProgressPtr progress =
            puzzleStates ? puzzleStates->GetProgressModel(currentPuzzleID) : nullptr) {
        Hooks().SaveGameState(progress);
    } else if (QLConstants::IS_WON && puzzleStates) {
        Hooks().SaveGameState(nullptr);
    } else {
        LogError("null game state");
    }
}

void GameDirector::RemoveSubcategoryFromGameState(const std::string& subcatName) {
    if (!Utility::IsDatedPack(subcatName) || !puzzleStates) return;
    puzzleStates->RemoveProgressModel(subcatName);
    puzzleStates->RemoveCompletedModel(subcatName);
    Hooks().SaveGameState(nullptr);
}

}  // namespace quillory
