#include "puzzle_screens/in_game_menu.h"

#include "core/constants.h"
#include "core/game_director.h"
#include "core/popup_controller.h"
#include "core/sound_fx_manager.h"
#include "puzzle_screens/game_in_play.h"
#include "services/push_state.h"

namespace quillory {

GameInPlay& PlayedGame() {
    GameInPlay* game = Director().GamePlayManager.As<GameInPlay>();
    if (!game) ThrowEmptyRef();
    return *game;
}
namespace {

using namespace QLConstants;

/// The version that brought what the "new" marker points at.
constexpr std::string_view NEW_MARKER_VERSION = "v4.2.0";

constexpr const char* NEW_PACK_TITLE = "New pack is available";
constexpr const char* NEW_PACK_MESSAGE =
    "Would you like to see the new puzzle pack? Your current progress will be automatically saved.";

void SaveAndLeave() {
    Director().isGamePlayed = true;
    IS_WON = false;
    Director().SaveGameState();
    LoadScene(EMPTY_SCENE_1);
}

}  // namespace

void NotificationPopup::OKButtonPressed() {
    AnswerPopup();
    SaveAndLeave();
}

void NotificationPopup::CancelButtonPressed() {
    PushState::WasPushOnGamePlay = false;
    AnswerPopup();
}

void QLInGameMenuController::Start() {
    if (QL_VERSION != NEW_MARKER_VERSION) NewImage->SetActive(false);
    LoadSwitches();
}

void QLInGameMenuController::OnRestart() {
    PlayClick();
    _restartPopup = true;
    QLPopupController::Instance()->ShowTwoButtonPopup(this, RESTART_MESSAGE, ALERT_TITLE, YES_TEXT, NO_TEXT);
}

void QLInGameMenuController::OKButtonPressed() {
    if (!_restartPopup) return;
    QLPopupController::Instance()->PopupComplete();
    PlayedGame().RestartBoard();
    // The restart has set the clock going, so the menu must not stay over the board.
    FoldMenu();
    SetEyeButtonEnabled(true);
    onRestarted.Raise();
}

void QLInGameMenuController::CancelButtonPressed() {
    _restartPopup = false;
    AnswerPopup();
}

void QLInGameMenuController::CloseButtonPressed() {
    CancelButtonPressed();
    FoldMenu();
}

void QLInGameMenuController::OnExitPuzzle() {
    PlayClick();
    LeavePuzzle();
}

void QLInGameMenuController::LeavePuzzle() {
    FoldMenu();
    SaveAndLeave();
}

void QLInGameMenuController::OnPushBackDialog() {
    // This drops the delegate of an earlier prompt, whose late "Not now" would cancel the newer notification.
    notificationPopup = std::make_unique<NotificationPopup>();
    QLPopupController::Instance()->ShowTwoButtonPopup(*notificationPopup, NEW_PACK_MESSAGE, NEW_PACK_TITLE,
                                                      "Yes", "Not now");
}

}  // namespace quillory
