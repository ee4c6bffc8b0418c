/// The continue popup: a row for each saved game of the chosen picture, CONTINUE and NEW.
#pragma once

#include <string>
#include <vector>

#include "core/model/in_progress.h"
#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class CustomToggleGroup;

/// The saved games of the director's `currentPuzzleID`, by piece count and then by mode.
std::vector<QLInProgressModel> SavedGamesOfChosenPicture();

class QLInProgressViewController : public Component {
public:
    static constexpr float ROW_PITCH = 160;
    /// What a row adds to the height of `panel`; the rows of a long list overhang it.
    static constexpr float ROW_ALLOWANCE = 155;
    static constexpr float ROW_X = -115;

    QLInProgressViewController();

    /// The row's template.
    std::string inProgressCellPrefeb;
    Ref<Object> panel;
    Ref<CustomToggleGroup> toggleGroup;

    void Awake() override;
    /// The hub calls it once the popup has slid in.
    void UpdateInprogressView();

    void OnContinueButtonClick();
    void OnNewButtonClick();
    void OnCloseButtonClick();

private:
    void createCell();
    void AddRow(const QLInProgressModel& game);
    void updateSelectedCell();
    void setDirectorValuesFromIndex(std::size_t index);

    std::vector<QLInProgressModel> inprogressModels;
    std::vector<Ref<Object>> inProgressCells;
};

}  // namespace quillory
