/*
 * Runs the top bar: its zoom and pan switches, the fit button, and the folding of the bar itself.
 * The switches live in the preferences, and the toggles and label strengths are redrawn from
 * there. topMenuInAnimation makes every tap wait until the bar has come to rest, while
 * isTopMenuClosed holds the state that the bar is in or moving to.
 */
#include "core/sound_fx_manager.h"
#include "engine/input/input.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "puzzle_screens/game_in_play.h"
#include "puzzle_screens/in_game_menu.h"

namespace quillory {
namespace {

using platform::Prefs;

constexpr float SHOW_SECONDS = 0.25f;
constexpr float HIDE_SECONDS = 0.18f;
constexpr float OFF_LABEL_ALPHA = 0.5f;
/// How near to the bar a carried piece may come, in units.
constexpr float PIECE_CLEARANCE = 96;

void ShowSwitch(Toggle& toggle, Text& label, bool on) {
    toggle.SetOnSilently(on);
    label.SetAlpha(on ? 1 : OFF_LABEL_ALPHA);
}

}  // namespace

void QLInGameMenuController::LoadSwitches() {
    // On the first run pan is stored as 0 and so starts off. Zoom has no stored value then, and
    // its default of 1 starts it on.
    if (!Prefs().HasKey(GameInPlay::PAN_KEY)) Prefs().SetInt(GameInPlay::PAN_KEY, 0);
    ShowSwitch(*panToggle, *panLabel, Prefs().GetInt(GameInPlay::PAN_KEY, 1) != 0);
    ShowSwitch(*zoomToggle, *zoomLabel, Prefs().GetInt(GameInPlay::ZOOM_KEY, 1) != 0);
}

void QLInGameMenuController::StoreSwitch(Toggle& toggle, const char* key, Text& label) {
    // An ignored tap has already flipped its switch, which must not show a setting that was not stored.
    if (topMenuInAnimation) return LoadSwitches();
    PlayClick();
    Prefs().SetInt(key, toggle.IsOn() ? 1 : 0);
    ShowSwitch(toggle, label, toggle.IsOn());
}

void QLInGameMenuController::ToggleZoom() {
    StoreSwitch(*zoomToggle, GameInPlay::ZOOM_KEY, *zoomLabel);
}

void QLInGameMenuController::TogglePan() {
    StoreSwitch(*panToggle, GameInPlay::PAN_KEY, *panLabel);
}

void QLInGameMenuController::ToggleFitToScreen() {
    if (topMenuInAnimation) return;
    PlayClick();
    PlayedGame().FitToScreen();
}

void QLInGameMenuController::ToggleTopMenu() {
    if (topMenuInAnimation) return;
    PlayClick();
    isTopMenuClosed = !isTopMenuClosed;
    if (isTopMenuClosed) {
        HideTopMenu();
    } else {
        ShowTopMenu();
    }
}

void QLInGameMenuController::MakeWayForPiece(const Pointer& pointer) {
    if (isTopMenuClosed || topMenuInAnimation || !PlayedGame().AnyGroupAttachedToFinger()) return;
    // The bar's pivot is its top right corner, so the covered area reaches left and down from
    // there. With the corner at (500, 300), a bar of 400 by 80 and a flap 50 wide, it spans (50,
    // 220) to (500, 300) before the clearance is added.
    const Vec2 corner = bar->WorldPosition(), size = bar->Size() + Vec2{barFlap->Size().x, 0};
    const Rect covered{corner - size, corner};
    if (!covered.Grown(PIECE_CLEARANCE).Contains(ScreenToWorld(pointer.position))) return;
    // Set here as in ToggleTopMenu, so that the player's next tap brings the bar back. No click is
    // played, since nothing was tapped.
    isTopMenuClosed = true;
    HideTopMenu();
}

void QLInGameMenuController::ShowTopMenu() {
    MoveTopMenu(ARROW_SHOWN_DEGREES, FLAP_SHOWN_X, 1, SHOW_SECONDS, Ease::BackOut);
}

void QLInGameMenuController::HideTopMenu() {
    MoveTopMenu(0, FLAP_HIDDEN_X, FLAT, HIDE_SECONDS, Ease::CubicIn);
}

void QLInGameMenuController::MoveTopMenu(float arrowDegrees, float flapX, float barScale, float seconds,
                                         Ease ease) {
    topMenuInAnimation = true;
    Tween(*arrow).TurnTo(arrowDegrees, seconds).RealTime();
    Tween(*barFlap).MoveX(flapX, seconds).Ease(ease).RealTime();
    // Runs two frames longer than the arrow and the flap, so its end can unlock the bar for all
    // three. At 60 frames a second, showing takes 0.25 + 0.033 s.
    Tween(*bar)
        .Scale({barScale, 1}, seconds + 2 * Time().delta)
        .Ease(ease)
        .RealTime()
        .Then(&QLInGameMenuController::ShowTopMenuAnimationCompleted);
}

}  // namespace quillory
