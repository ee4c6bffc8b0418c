/*
 * Builds the first screen from back to front: backdrop, wordmark, spinner, tip line and version
 * label. The controller on the canvas is handed the tip line and the label, both of which start
 * without text.
 */
#include "scenes/loading_scene.h"

#include "app/loading_scene_controller.h"
#include "core/screen_names.h"
#include "puzzle_screens/tips_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/widgets.h"
#include "scenes/services.h"

namespace quillory {

using namespace kit;

namespace {

/// Out of sight until there is a tip to show.
TipsController& BuildTipLine(Object& canvas) {
    // The middle lies 440 below the screen's, so the line spans 328 to 552 below it, clear of the
    // spinner, which ends at 224.
    Object& line = Group(canvas, "Tip", Centred({1280, 224}, {0, -440}));
    Badge(line, "Badge", At(anchor::TOP, {0, 0}, {112, 56}), "TIP");
    auto& tips = line.Add<TipsController>();
    // Of the line's 224, the top 80 hold the badge's 56 and a gap of 24, which leaves the text
    // 144.
    tips.TipText = Label(line, "Text", Whole({.top = 80}), "", theme::BODY, theme::PAPER, anchor::TOP);
    line.SetActive(false);
    return tips;
}

}  // namespace

void BuildLoadingScene(Object& root) {
    BuildServices(root);
    Object& canvas = Screen(root, screen::LOADING_CANVAS);
    canvas.tag = screen::LOADING_CANVAS;
    Fill(canvas, "Backdrop", Whole(), theme::INK);
    Wordmark(canvas, 288, {0, 128});
    Spinner(canvas, "Spinner", Centred({96, 96}, {0, -176}));

    auto& loading = canvas.Add<QLLoadingSceneController>();
    loading.tipsController = BuildTipLine(canvas);
    loading.buildVersion = Label(canvas, "Version", At(anchor::BOTTOM_RIGHT, {-48, 32}, {320, 48}), "",
                                 theme::SMALL, theme::PAPER_SOFT, anchor::RIGHT);
}

}  // namespace quillory
