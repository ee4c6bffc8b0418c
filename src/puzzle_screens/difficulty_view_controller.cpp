/*
 * Lets the player choose piece count, rotation and timer, and start or resume a puzzle with them.
 * The choices live in the shared director, from which the toggles are preset and to which changes
 * are written back. A change in a toggle group first updates the director, then redraws the
 * progress for the five sizes and decides between the New and Continue buttons. Either button sets
 * the resume flag and runs the puzzle scene.
 */
#include "puzzle_screens/difficulty_view_controller.h"

#include "core/game_director.h"
#include "core/model/puzzle_states.h"
#include "core/screen_names.h"
#include "core/sound_fx_manager.h"

namespace quillory {
namespace {

constexpr int MOST_PIECES_WITH_SHADOWS = 143;
constexpr std::size_t TIMER_ON_TOGGLE = 1;

std::string ToggleValue(QLPuzzleType type) {
    return std::to_string(PieceCount(type));
}

// Sets the piece count and the shadow switch together, so they cannot disagree: 143 pieces still
// have shadows, 288 do not.
void ChoosePieceCount(QLPuzzleType type) {
    Director().puzzleType = type;
    Director().shadowsSupported = PieceCount(type) <= MOST_PIECES_WITH_SHADOWS;
}

void Preselect(CustomToggleGroup& group, std::string value) {
    group.currentValue = std::move(value);
    group.UpdateGroup();
}

void RunPuzzle(bool resume) {
    PlayClick();
    Director().isResumeGame = resume;
    Director().RunPuzzleScene();
}

}  // namespace

DifficultyViewController::DifficultyViewController() {
    Accept("OnCloseButtonClick", &DifficultyViewController::OnCloseButtonClick);
}

void DifficultyViewController::Start() {
    // Presets come before the subscriptions. Otherwise a group that reports its preset could make
    // UpdateDifficultyView write the other groups' unset values into the director.
    LoadDefaultOrPreviousValues();
    for (const auto& group : {difficultyToggleGroup, rotationToggleGroup, timerToggleGroup}) {
        group->updateView.Subscribe(*this, &DifficultyViewController::UpdateDifficultyView);
    }
    SetDifficultyView();
}

void DifficultyViewController::LoadDefaultOrPreviousValues() {
    const GameDirector& director = Director();
    // Choosing the type it already has looks idle, but it works out shadowsSupported afresh.
    ChoosePieceCount(director.puzzleType);
    Preselect(*rotationToggleGroup, director.rotationEnabled ? ROTATION_ON : ROTATION_OFF);
    Preselect(*timerToggleGroup, director.timerEnabled ? TIMER_ON : TIMER_OFF);
    Preselect(*difficultyToggleGroup, ToggleValue(director.puzzleType));
}

void DifficultyViewController::SetDifficultyView() {
    const GameDirector& director = Director();
    // The record is null when no states are loaded or none is found for this puzzle; the sizes
    // then count as not begun.
    const ProgressPtr record =
        director.puzzleStates ? director.puzzleStates->GetProgressModel(director.currentPuzzleID) : nullptr;
    ProgressUpdate(record ? &record->x42 : nullptr, 42, x42Handler);
    ProgressUpdate(record ? &record->x72 : nullptr, 72, x72Handler);
    ProgressUpdate(record ? &record->x143 : nullptr, 143, x143Handler);
    ProgressUpdate(record ? &record->x288 : nullptr, 288, x288Handler);
    ProgressUpdate(record ? &record->x550 : nullptr, 550, x550Handler);
}

void DifficultyViewController::UpdateDifficultyView() {
    UpdateDifficultyVariables();
    SetDifficultyView();
}

void DifficultyViewController::UpdateDifficultyVariables() {
    Director().rotationEnabled = rotationToggleGroup->currentValue == ROTATION_ON;
    for (const QLPuzzleType type : PUZZLE_TYPES) {
        // Matches by text, so a toggle's value must be the plain piece count, such as 72. If
        // nothing matches, the previous type stays.
        if (ToggleValue(type) == difficultyToggleGroup->currentValue) ChoosePieceCount(type);
    }
}

void DifficultyViewController::ProgressUpdate(const QLProgressModel::DifficultyObject* counters,
                                              int puzzleSize, const Ref<ProgressHandler>& handler) {
    if (!handler) return;
    // Also stores the timer choice in the director, which UpdateDifficultyVariables does not do.
    // The toggle at index 1 must exist, since at() throws otherwise.
    const bool timed = Director().timerEnabled = timerToggleGroup->toggles.at(TIMER_ON_TOGGLE)->toggleOn;
    const bool rotated = rotationToggleGroup->currentValue == ROTATION_ON;
    const float progress =
        counters ? QLProgressModel::GetProgressFromDifficultyObject(counters, rotated, timed, puzzleSize) : 0;
    const bool begun = progress > 0;
    if (begun) {
        handler->UpdateProgress(progress);
    } else {
        handler->ClearProgress();
    }
    // All sizes get their progress drawn, but the selected one alone decides the buttons. With 72
    // selected and begun, the call for 72 shows Continue and hides New; the calls for other sizes
    // stop here.
    if (difficultyToggleGroup->currentValue != std::to_string(puzzleSize)) return;
    buttonNewGame->SetActive(!begun);
    buttonContinueGame->SetActive(begun);
}

void DifficultyViewController::OnNewButtonClick() {
    RunPuzzle(false);
}

void DifficultyViewController::OnContinueButtonClick() {
    RunPuzzle(true);
}

void DifficultyViewController::OnCloseButtonClick() {
    // The popup does not close itself; it asks the object tagged as popup canvas, and nothing
    // happens if there is none.
    if (Object* hub = FindWithTag(POPUP_CANVAS)) hub->SendMessage("OnDifficultyPopupClose");
}

}  // namespace quillory
