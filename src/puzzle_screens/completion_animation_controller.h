/// The winner panel: the finished picture, the time, the review prompt and the way back to the menus.
#pragma once

#include <string>

#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quillory {

class GameInPlay;

class CompletionAnimationController : public Component, public IQLPopupViewDelegate {
public:
    static constexpr const char* FRONT_CAMERA = "Main Camera - Front";
    /// The events of the panel's animation, which its builder places and the panel takes.
    static constexpr const char* SET_TIMER_EVENT = "SetTimer";
    static constexpr const char* TILT_SOUND_EVENT = "AnimationSoundShowFinalImageWithTilt";
    static constexpr const char* SPIRAL_EVENT = "RotationSpiral";
    static constexpr const char* REVIEW_EVENT = "CheckReviewPopupAppearence";

    Ref<Object> timeContainer;
    Ref<Image> Spiral;
    Ref<GameInPlay> gamePlayManager;
    Ref<Text> labelTimeTaken;
    Ref<Image> imageCompleted;
    Ref<CanvasGroup> canGroup;

    CompletionAnimationController();

    void OnEnable() override;
    void CloseSceneToMenu();
    static Object& InitializePrefeb(const std::string& path, Object& parent, Vec2 position);

    // What the panel's animation calls.
    void SetTimer();
    void AnimationSoundShowFinalImageWithTilt();
    void RotationSpiral();
    void setAlpha(float a) { canGroup->SetAlpha(a); }
    /// Asks for a rating when it is due, and otherwise counts the win.
    void CheckReviewPopupAppearence();

    // The answers to the review prompt.
    void OKButtonPressed() override;
    void CancelButtonPressed() override;
    void CloseButtonPressed() override;
};

}  // namespace quillory
