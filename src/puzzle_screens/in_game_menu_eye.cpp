/*
 * Opens and closes the eye menu by stretching its row of buttons sideways, and shows or hides the
 * preview. eyeMenuInAnimation turns away requests while a tween runs. Whether buttonEyeMenu is
 * active doubles as the open or closed state that the pause menu reads through IsEyeMenuOpen.
 */
#include "core/sound_fx_manager.h"
#include "puzzle_screens/game_in_play.h"
#include "puzzle_screens/in_game_menu.h"

namespace quillory {
namespace {

constexpr float OPEN_SECONDS = 0.25f;
constexpr float CLOSE_SECONDS = 0.18f;
constexpr float EXIT_DELAY_SECONDS = 0.01f;

}  // namespace

void QLInGameMenuController::ShowEyeMenu() {
    if (eyeMenuInAnimation || !PlayedGame().PowerUpAnimationCompleted()) return;
    SetBlackout(true);
    ShowPauseSign(false);
    eyeMenuInAnimation = true;
    // From here IsEyeMenuOpen answers true, so a pause menu that folds now leaves the dimming on.
    buttonEyeMenu->SetActive(false);
    buttonEyeMenuExit->SetActive(true);
    PlayClick();
    eyeMenuButtons->SetActive(true);
    eyeMenuButtons->SetScale({FLAT, 1});
    Tween(*eyeMenuButtons)
        .ScaleX(1, OPEN_SECONDS)
        .Ease(Ease::BackOut)
        .RealTime()
        .Then(&QLInGameMenuController::ShowAnimationCompleted);
}

void QLInGameMenuController::OnEyeMenuExitTapped() {
    if (eyeMenuInAnimation || !eyeMenuButtons->ActiveSelf()) return;
    PlayClick();
    ExitEyeMenu();
}

void QLInGameMenuController::ExitEyeMenu() {
    // Swallows one request after HidePreviewWindow has switched the preview's toggle off. The
    // exchange clears the flag, so the next call closes the menu as usual.
    if (std::exchange(isPreviewWindowClosing, false)) return;
    if (eyeMenuInAnimation || !eyeMenuButtons->ActiveSelf()) return;
    SetBlackout(false);
    ShowPauseSign(true);
    eyeMenuInAnimation = true;
    // Shown before the fold has ended, so IsEyeMenuOpen already answers false during the closing
    // tween.
    buttonEyeMenu->SetActive(true);
    Tween(*eyeMenuButtons).ScaleX(FLAT, CLOSE_SECONDS).Ease(Ease::CubicIn).RealTime().Then([this] {
        HideAfterAnimation(*eyeMenuButtons);
    });
    // Lasts as long as the row's fold, 0.18 s. Its end hides the exit button and clears
    // eyeMenuInAnimation, without which the menu could not be opened again.
    Tween(*buttonEyeMenuExit)
        .ScaleX(1, CLOSE_SECONDS)
        .Ease(Ease::CubicIn)
        .RealTime()
        .Then(&QLInGameMenuController::HideAnimationCompleted);
}

void QLInGameMenuController::HideAnimationCompleted() {
    eyeMenuInAnimation = false;
    buttonEyeMenu->SetActive(true);
    buttonEyeMenuExit->SetActive(false);
}

void QLInGameMenuController::ExitEyeMenuAfterDelay() {
    Invoke(&QLInGameMenuController::ExitEyeMenu, EXIT_DELAY_SECONDS);
}

void QLInGameMenuController::TogglePreviewWindow() {
    previewWindow->SetActive(!previewWindow->ActiveSelf());
    Sounds().PlayTogglePreviewWindow();
}

void QLInGameMenuController::HidePreviewWindow() {
    // Only a toggle that changes asks to close the eye menu.
    if (previewWindowToggle->IsOn()) isPreviewWindowClosing = true;
    previewWindowToggle->SetOn(false);
    previewWindow->SetActive(false);
}

void QLInGameMenuController::DisableInGameMenu() {
    SetEyeButtonEnabled(false);
}

void QLInGameMenuController::SetEyeButtonEnabled(bool on) {
    buttonEyeMenu->Require<Button>().SetInteractable(on);
}

}  // namespace quillory
