#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/puzzle_states.h"
#include "core/popup_controller.h"
#include "core/utility.h"
#include "net/store_kit_handler.h"
#include "puzzle/game_state_manager.h"

namespace quillory {

void GameDirector::RunPuzzleScene() {
    QLConstants::IS_WON = false;
    isCameFromGame = true;
    QLStoreKitHandler::Instance()->HideProgressBarOnSceneChange();
    QLPopupController::Instance()->ClearQueue();
    LoadScene(QLConstants::EMPTY_SCENE);
}

void GameDirector::SaveGameState() {
    if (const ProgressPtr progress =
            puzzleStates ? puzzleStates->GetProgressModel(currentPuzzleID) : nullptr) {
        GameStateManager()->SaveGameState(progress);
    } else if (QLConstants::IS_WON && puzzleStates) {
        GameStateManager()->SaveGameState();
    } else {
        LogError("null game state");
    }
}

void GameDirector::RemoveSubcategoryFromGameState(const std::string& subcatName) {
    if (!Utility::IsDatedPack(subcatName) || !puzzleStates) return;
    puzzleStates->RemoveProgressModel(subcatName);
    puzzleStates->RemoveCompletedModel(subcatName);
    GameStateManager()->SaveGameState();
}

}  // namespace quillory
