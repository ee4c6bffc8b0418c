/// The overlay of the puzzle scene: the top bar, the pause menu with its panels, the eye menu and the ways
/// out. It pauses and resumes the play timer for its panels, and a message popup holds the timer as well, so
/// that it runs whenever the player can move pieces. Each tap of the player's plays one click.
#pragma once

#include <memory>

#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/tween/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace quillory {

/// Answers the prompt for a pack that was announced during play.
class NotificationPopup : public Referable, public IQLPopupViewDelegate {
public:
    void OKButtonPressed() override;
    void CancelButtonPressed() override;
    void CloseButtonPressed() override { CancelButtonPressed(); }
};

class QLInGameMenuController : public Component, public IQLPopupViewDelegate {
public:
    /// The pause menu's panel grows from the first size to the second.
    static constexpr Vec2 MENU_FOLDED{208, 140}, MENU_OPEN{660, 388};
    /// The local x of the top bar's flap, and the turn of its arrow while the bar is out.
    static constexpr float FLAP_SHOWN_X = -645, FLAP_HIDDEN_X = -146, ARROW_SHOWN_DEGREES = -180;
    /// The scale of a row that is folded flat.
    static constexpr float FLAT = 0.001f, MENU_BUTTONS_FLAT = 0.01f;
    /// The background panel's clips, given by its builder.
    static constexpr const char* BACKGROUND_IN_CLIP = "BackgroundIn";
    static constexpr const char* BACKGROUND_OUT_CLIP = "BackgroundOut";

    /// Always active; it carries the tweens of the panel's size.
    Ref<Object> menu;
    Ref<Object> buttonGameMenu, buttonEyeMenu;
    /// Keeps touches from the board while anything is open.
    Ref<Object> blackoutCollider;
    /// The dimming, with a canvas group. Its first two children say that the game is paused.
    Ref<Object> blackoutSprite;
    /// Takes the touches beside the background panel.
    Ref<Object> blocker;
    Ref<Object> eyeMenuButtons, buttonEyeMenuExit;
    Ref<Object> menuBackground, menuButtons;
    Ref<Object> previewWindow;
    Ref<Toggle> previewWindowToggle, zoomToggle, panToggle;
    Ref<Button> fitToScreenToggle;
    Ref<Object> arrow;
    Ref<Text> zoomLabel, panLabel, fitToScreenLabel;
    /// The bar folds towards its pivot, the top right corner.
    Ref<Object> bar, barFlap;
    /// The background panel, with the clips `BACKGROUND_IN_CLIP` and `BACKGROUND_OUT_CLIP`.
    Ref<Animation> bgSprite;
    Ref<Object> bgColorsPanel;
    Ref<Object> NewImage, PushBackDialog, PauseImage1, PauseImage2, MusicMenu;

    /// After the board has been restarted.
    Event<> onRestarted;

    void Start() override;

    // The top bar.
    void ToggleTopMenu();
    /// Folds the bar when a piece is carried up to it, since it lies over a corner of the board.
    void MakeWayForPiece(const Pointer& pointer);
    void ToggleZoom();
    void TogglePan();
    void ToggleFitToScreen();

    // The pause menu and its panels.
    void ShowMenu();
    void CloseMenu();
    void HideMenuImidiately();
    void OnMusic();
    void OnMusicClose();
    void OnBackground();
    void OnBackgroundViewDisappear();
    /// A tap on the dimming, which closes whatever is over it.
    void OnBackgroundDisappear();

    // The eye menu and the preview.
    void ShowEyeMenu();
    void ExitEyeMenu();
    /// The eye menu's close button: ExitEyeMenu with a click, when it will close.
    void OnEyeMenuExitTapped();
    void ExitEyeMenuAfterDelay();
    void TogglePreviewWindow();
    void HidePreviewWindow();
    /// Until the board is restarted.
    void DisableInGameMenu();

    // Restarting and leaving.
    void OnRestart();
    void OKButtonPressed() override;
    void CancelButtonPressed() override;
    void CloseButtonPressed() override;
    void OnExitPuzzle();
    /// OnExitPuzzle without its click, for an answer whose tap has played one.
    void LeavePuzzle();
    void OnPushBackDialog();
    /// CloseMenu without its click, for a closing that no tap of the player's asked for.
    void FoldMenu();

    // No flow reaches these.
    void StartClosingWidth();
    void OnHelp();
    void OnPushBackDisappear();

private:
    static constexpr float FOLD_SECONDS = 0.08f;
    /// Closing starts from a panel that is already a little smaller than the open one.
    static constexpr Vec2 MENU_CLOSING{588, 318};

    void LoadSwitches();
    void StoreSwitch(Toggle& toggle, const char* key, Text& label);
    void ShowTopMenu();
    void HideTopMenu();
    void MoveTopMenu(float arrowDegrees, float flapX, float barScale, float seconds, Ease ease);
    void ShowTopMenuAnimationCompleted() { topMenuInAnimation = false; }

    void StartHeightAnimation();
    /// What the background panel and the dimming both do when they close.
    void ReturnToBoard();
    void SetBlackout(bool on);
    void ShowPauseSign(bool shown);
    void changeAlpha(float a);
    void updateWidth(int w);
    void updateHeight(int h);
    static void HideAfterAnimation(Object& object) { object.SetActive(false); }

    bool IsEyeMenuOpen() const { return !buttonEyeMenu->ActiveSelf(); }
    void ShowAnimationCompleted() { eyeMenuInAnimation = false; }
    void HideAnimationCompleted();
    void SetEyeButtonEnabled(bool on);

    /// The preview was hidden by code, so the next request to close the eye menu is not the player's.
    bool isPreviewWindowClosing = false;
    bool _restartPopup = false;
    bool eyeMenuInAnimation = false;
    bool topMenuInAnimation = false;
    bool isTopMenuClosed = false;
    /// The background panel is open.
    bool _isBackground = false;
    std::unique_ptr<NotificationPopup> notificationPopup;
};

}  // namespace quillory
