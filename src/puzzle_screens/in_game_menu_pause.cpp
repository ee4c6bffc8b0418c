/*
 * Drives the pause menu and the music and background panels reached from it. Opening widens the
 * panel, then heightens it and unfolds the buttons; closing shrinks both together and ends in
 * HideMenuImidiately, which resets everything for the next opening. _isBackground tells the
 * folding code that the background panel is still open, so the clock stays paused and the board
 * stays covered.
 */
#include "core/sound_fx_manager.h"
#include "engine/ui/canvas.h"
#include "puzzle_screens/backgrounds.h"
#include "puzzle_screens/game_in_play.h"
#include "puzzle_screens/in_game_menu.h"
#include "puzzle_screens/timer.h"

namespace quillory {
namespace {

using Menu = QLInGameMenuController;

constexpr float WIDEN_SECONDS = 0.1f;
constexpr float HEIGHTEN_SECONDS = 0.15f;
constexpr float BUTTONS_SECONDS = 0.2f;

}  // namespace

void QLInGameMenuController::ShowMenu() {
    PlayClick();
    PlayedGame().PlayTimer().Pause();
    // A fold still under way would otherwise end in HideMenuImidiately and hide the menu that is
    // being opened.
    StopTweens(*menu);
    SetBlackout(true);
    ShowPauseSign(true);
    buttonGameMenu->SetActive(false);
    menuBackground->SetActive(true);
    menuBackground->SetSize(MENU_FOLDED);
    // The dimming is already active, so it must start transparent or it could flash at its former
    // strength before the tween sets in.
    changeAlpha(0);
    Tween(*blackoutSprite).Value(0, 1, WIDEN_SECONDS, &Menu::changeAlpha).Ease(Ease::ExpoOut).RealTime();
    Tween(*menu)
        .Value(MENU_FOLDED.x, MENU_OPEN.x, WIDEN_SECONDS, &Menu::updateWidth)
        .Ease(Ease::ExpoOut)
        .RealTime()
        .Then(&Menu::StartHeightAnimation);
}

void QLInGameMenuController::StartHeightAnimation() {
    Tween(*menu)
        .Value(MENU_FOLDED.y, MENU_OPEN.y, HEIGHTEN_SECONDS, &Menu::updateHeight)
        .Ease(Ease::BackOut)
        .RealTime();
    // A fold that was cut short when the buttons were hidden would carry on as they are shown.
    StopTweens(*menuButtons);
    menuButtons->SetScale({1, MENU_BUTTONS_FLAT});
    menuButtons->SetActive(true);
    Tween(*menuButtons).ScaleY(1, BUTTONS_SECONDS).Ease(Ease::BackOut).RealTime();
}

void QLInGameMenuController::CloseMenu() {
    PlayClick();
    FoldMenu();
}

void QLInGameMenuController::FoldMenu() {
    MusicMenu->SetActive(false);
    // Callers settle _isBackground before they fold: OnBackground sets it to keep the clock
    // paused, and ReturnToBoard clears it to let the clock run.
    if (!_isBackground) PlayedGame().PlayTimer().Resume();
    StopTweens(*menu);
    Tween(*menu)
        .Value(MENU_CLOSING.y, MENU_FOLDED.y, FOLD_SECONDS, &Menu::updateHeight)
        .Ease(Ease::BackOut)
        .RealTime()
        .Then(&Menu::HideMenuImidiately);
    Tween(*menuButtons).ScaleY(MENU_BUTTONS_FLAT, FOLD_SECONDS).Ease(Ease::ExpoOut).RealTime().Then([this] {
        HideAfterAnimation(*menuButtons);
    });
}

void QLInGameMenuController::HideMenuImidiately() {
    // OnMusic may come here while the menu is still opening. A width tween left running would go
    // on to StartHeightAnimation and show the buttons again.
    StopTweens(*menu);
    // The eye menu needs the dimming too, so it stays if that menu is open. The background panel
    // needs only the collider, which the next line restores without dimming the board.
    SetBlackout(IsEyeMenuOpen());
    if (_isBackground) blackoutCollider->SetActive(true);
    HideAfterAnimation(*menuButtons);
    menuBackground->SetActive(false);
    menuBackground->SetSize({1, 1});
    buttonGameMenu->SetActive(true);
}

void QLInGameMenuController::OnMusic() {
    PlayClick();
    PlayedGame().PlayTimer().Pause();
    ShowPauseSign(false);
    HideMenuImidiately();
    // Must follow HideMenuImidiately, which sets the blackout by the eye menu alone and would
    // clear it under the music panel.
    SetBlackout(true);
    MusicMenu->SetActive(true);
}

void QLInGameMenuController::OnMusicClose() {
    CloseMenu();
}

void QLInGameMenuController::OnBackground() {
    PlayClick();
    bgSprite->PlayQueued(BACKGROUND_IN_CLIP);
    PlayedGame().Backgrounds().ShowChosen();
    bgColorsPanel->SetActive(true);
    blocker->SetActive(true);
    blackoutCollider->SetActive(true);
    // Has to precede FoldMenu, which would otherwise resume the timer, and whose end would uncover
    // the board behind the panel.
    _isBackground = true;
    FoldMenu();
    PlayedGame().PlayTimer().Pause();
}

void QLInGameMenuController::OnBackgroundViewDisappear() {
    // Makes a repeated call harmless: without it the closing clip and the click would play again
    // for a panel that is already shut.
    if (!_isBackground) return;
    bgSprite->PlayQueued(BACKGROUND_OUT_CLIP);
    bgColorsPanel->SetActive(false);
    ReturnToBoard();
}

void QLInGameMenuController::OnBackgroundDisappear() {
    ReturnToBoard();
    // ExitEyeMenu shows the eye button at once, so when the fold ends 0.08 s later,
    // HideMenuImidiately finds the eye menu closed and leaves the dimming off.
    ExitEyeMenu();
}

void QLInGameMenuController::ReturnToBoard() {
    PlayClick();
    blocker->SetActive(false);
    blackoutCollider->SetActive(false);
    _isBackground = false;
    FoldMenu();
    UnloadUnusedAssets();
}

void QLInGameMenuController::SetBlackout(bool on) {
    blackoutCollider->SetActive(on);
    blackoutSprite->SetActive(on);
}

void QLInGameMenuController::ShowPauseSign(bool shown) {
    PauseImage1->SetActive(shown);
    PauseImage2->SetActive(shown);
}

void QLInGameMenuController::changeAlpha(float a) {
    blackoutSprite->Require<CanvasGroup>().SetAlpha(a);
}

void QLInGameMenuController::updateWidth(int w) {
    menuBackground->SetWidth(static_cast<float>(w));
}

void QLInGameMenuController::updateHeight(int h) {
    menuBackground->SetHeight(static_cast<float>(h));
}

}  // namespace quillory
