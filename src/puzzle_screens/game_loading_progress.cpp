/*
 * Turns piece counts or load fractions into the slider's fill, a percentage text and a caption.
 * Both public methods go through Show, and UpdateProgress picks its caption from the truncated
 * percentage that Show returns.
 */
#include "puzzle_screens/game_loading_progress.h"

namespace quillory {

namespace {

struct Stage {
    int lastPercent;
    const char* caption;
};
constexpr Stage STAGES[]{{32, "Loading Image"}, {65, "Cutting Pieces"}, {100, "Generating Puzzle"}};

}  // namespace

void QLGameLoadingProgress::UpdateProgress(int progress, int totalPieces, std::string_view /*caption*/) {
    const int percent = Show(static_cast<float>(progress) / static_cast<float>(totalPieces));
    // The first match wins, so STAGES must stay in ascending order. 13 of 40 pieces truncates to
    // 32 and still reads "Loading Image".
    for (const Stage& stage : STAGES) {
        if (percent <= stage.lastPercent) return _loadingText->SetText(stage.caption);
    }
}

void QLGameLoadingProgress::LoadImagesProgress(float progress, float total) {
    Show(progress / total);
    _loadingText->SetText("Loading");
}

int QLGameLoadingProgress::Show(float fraction) {
    const int percent = static_cast<int>(fraction * 100);
    _loadingProgress->SetText(fmt::format("{}%", percent));
    _slider->SetValue(fraction);
    return percent;
}

}  // namespace quillory
