/// The set-up popup: piece count, rotation and timer, then NEW or CONTINUE. The director holds the choice, so
/// it outlives the popup.
#pragma once

#include "core/model/progress.h"
#include "widgets/custom_toggle.h"
#include "widgets/progress_handler.h"

namespace quillory {

class DifficultyViewController : public Component {
public:
    // The values of the toggles. Those of the piece counts are their numbers.
    static constexpr const char* ROTATION_ON = "R";
    static constexpr const char* ROTATION_OFF = "S";
    static constexpr const char* TIMER_ON = "T";
    static constexpr const char* TIMER_OFF = "";

    Ref<Object> buttonNewGame, buttonContinueGame;
    /// The timer group's second toggle is the one that turns it on.
    Ref<CustomToggleGroup> difficultyToggleGroup, rotationToggleGroup, timerToggleGroup;
    Ref<ProgressHandler> x42Handler, x72Handler, x143Handler, x288Handler, x550Handler;

    DifficultyViewController();

    void Start() override;

    void LoadDefaultOrPreviousValues();
    /// Shows the picture's progress in the chosen mode.
    void SetDifficultyView();
    /// Writes the choice to the director, then shows its progress.
    void UpdateDifficultyView();
    void UpdateDifficultyVariables();

    void OnNewButtonClick();
    void OnContinueButtonClick();
    void OnCloseButtonClick();

private:
    void ProgressUpdate(const QLProgressModel::DifficultyObject* counters, int puzzleSize,
                        const Ref<ProgressHandler>& handler);
};

}  // namespace quillory
