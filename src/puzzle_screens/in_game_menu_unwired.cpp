/// What the in-game menu can do that no flow asks of it.
#include "core/sound_fx_manager.h"
#include "puzzle_screens/game_in_play.h"
#include "puzzle_screens/in_game_menu.h"
#include "puzzle_screens/timer.h"
#include "services/push_state.h"

namespace quillory {

// Narrows the panel from 588 to 0 and then resets it through HideMenuImidiately, where FoldMenu
// lowers its height instead. The play timer is left as it is.
void QLInGameMenuController::StartClosingWidth() {
    Tween(*menu)
        .Value(MENU_CLOSING.x, 0, FOLD_SECONDS, &QLInGameMenuController::updateWidth)
        .Ease(Ease::BackOut)
        .RealTime()
        .Then(&QLInGameMenuController::HideMenuImidiately);
}

void QLInGameMenuController::OnHelp() {
    PlayClick();
}

// Resumes the timer directly rather than through FoldMenu, so no fold is played.
void QLInGameMenuController::OnPushBackDisappear() {
    PlayClick();
    PushBackDialog->SetActive(false);
    blackoutCollider->SetActive(false);
    _isBackground = false;
    PlayedGame().PlayTimer().Resume();
    UnloadUnusedAssets();
    PushState::WasPushOnGamePlay = false;
}

}  // namespace quillory
