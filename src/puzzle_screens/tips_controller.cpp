/*
 * Switches the tip line on and fills it with one of a fixed list of texts, drawn at random.
 */
#include "puzzle_screens/tips_controller.h"

#include <array>

namespace quillory {

namespace {

constexpr std::array tips{
    "To access In Progress puzzles, you can open your puzzle pack from 'My Packs' and then tap In Progress "
    "button",
    "Free puzzle of the day will only be playable until day end. Make sure to complete it quickly",
    "When rotation is enabled, tap to rotate the puzzle piece",
    "You can pinch on playable area to zoom in and zoom out",
    "All your packs can be found under 'My Packs' tab in the store menu",
    "You can toggle puzzle board movement on and off with PAN button on top right corner of game screen",
    "Hint: Start by completing corner pieces first",
};
// Taken from the list, so a tip can be added or removed above without touching the draw.
constexpr int totalTips = tips.size();

}  // namespace

void TipsController::ShowTip() {
    Owner().SetActive(true);
    // The last tip is not remembered, so the same one may come twice running.
    TipText->SetText(tips[RandomRange(0, totalTips)]);
}

}  // namespace quillory
