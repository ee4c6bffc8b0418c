/*
 * Turns the saved progress of the chosen picture into rows, and the selected row into the
 * director's choices for the next game. UpdateInprogressView gathers the games and builds the
 * rows, whose toggles carry the index of their game as text. When the toggle group reports a
 * change, updateSelectedCell maps that text back to a game and writes its type and options to the
 * director, which CONTINUE then runs. NEW and the close button leave the rest to the hub, by
 * message.
 */
#include "menus/hub/in_progress_view_controller.h"

#include "core/game_director.h"
#include "core/menu_canvases.h"
#include "core/model/puzzle_states.h"
#include "core/sound_fx_manager.h"
#include "menus/hub/inprogress_cell.h"
#include "widgets/custom_toggle.h"

namespace quillory {

std::vector<QLInProgressModel> SavedGamesOfChosenPicture() {
    const ProgressPtr record = Director().puzzleStates->GetProgressModel(Director().currentPuzzleID);
    if (!record) return {};
    std::vector<QLInProgressModel> games;
    for (const QLPuzzleType type : PUZZLE_TYPES) {
        for (const auto [rotation, timer] : PUZZLE_MODES) {
            const float progress = record->GetProgress(type, rotation, timer);
            // Numbers run from 1 without gaps, because combinations without progress are passed
            // over: if just the second and the fifth have some, they become games 1 and 2.
            const int number = static_cast<int>(games.size()) + 1;
            if (progress > 0) games.push_back({number, type, rotation, timer, progress});
        }
    }
    return games;
}

QLInProgressViewController::QLInProgressViewController() {
    Accept("OnCloseButtonClick", &QLInProgressViewController::OnCloseButtonClick);
}

void QLInProgressViewController::Awake() {
    toggleGroup->updateView.Subscribe(*this, &QLInProgressViewController::updateSelectedCell);
}

void QLInProgressViewController::UpdateInprogressView() {
    inprogressModels = SavedGamesOfChosenPicture();
    createCell();
}

void QLInProgressViewController::createCell() {
    panel->SetHeight(ROW_ALLOWANCE * static_cast<float>(inprogressModels.size()));
    for (const QLInProgressModel& game : inprogressModels) AddRow(game);
    if (inProgressCells.empty()) return;
    // Chosen for the player, so without a click.
    toggleGroup->toggles.front()->Toggle(true);
    // This is the value that AddRow gave the first row, so the call below finds game 0 and fills
    // the director before the player touches a row.
    toggleGroup->currentValue = "0";
    updateSelectedCell();
}

void QLInProgressViewController::AddRow(const QLInProgressModel& game) {
    Object& row = Instantiate(inProgressCellPrefeb, *panel);
    // Numbers start at 1, so row 1 hangs 160 below the template's own height and row 3 hangs 480
    // below it.
    row.SetLocalPosition({ROW_X, row.LocalPosition().y - ROW_PITCH * static_cast<float>(game.Number)});
    row.Require<QLInprogressCell>().UpdateFields(game.Number, game.Type, game.Rotation, game.Timer,
                                                 game.Progress);
    auto& toggle = row.Require<CustomToggle>();
    // Read before the row is stored at the end, so that the value equals the game's index: game 3
    // gets "2".
    toggle.value = std::to_string(inProgressCells.size());
    toggle.toggleGroup = toggleGroup;
    toggleGroup->AddToggle(toggle);
    inProgressCells.emplace_back(row);
}

void QLInProgressViewController::updateSelectedCell() {
    for (std::size_t index = 0; index < inprogressModels.size(); ++index) {
        if (toggleGroup->currentValue == std::to_string(index)) setDirectorValuesFromIndex(index);
    }
}

void QLInProgressViewController::setDirectorValuesFromIndex(std::size_t index) {
    const QLInProgressModel& game = inprogressModels.at(index);
    GameDirector& director = Director();
    director.puzzleType = game.Type;
    director.rotationEnabled = game.Rotation;
    director.timerEnabled = game.Timer;
    director.isResumeGame = true;
}

void QLInProgressViewController::OnContinueButtonClick() {
    // Until the rows are there, the director still holds the choice of some earlier game.
    if (inProgressCells.empty()) return;
    PlayClick();
    // NEW clears this flag even when the hub ignores its message, so the flag is set here again.
    Director().isResumeGame = true;
    Director().RunPuzzleScene();
}

void QLInProgressViewController::OnNewButtonClick() {
    PlayClick();
    Director().isResumeGame = false;
    TellMenuHub("NewGameInProgress");
}

void QLInProgressViewController::OnCloseButtonClick() {
    TellMenuHub("OnInProgressPopupClose");
}

}  // namespace quillory
