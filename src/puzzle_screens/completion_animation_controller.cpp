/*
 * Fills the winner panel when it is enabled, then lets the panel's animation drive the rest
 * through named events. The constructor binds those names to methods, so the time box, the tilt
 * sound, the spiral and the review prompt wait for their moment in the animation. Closing saves
 * the game state and loads the next scene.
 */
#include "puzzle_screens/completion_animation_controller.h"

#include "core/constants.h"
#include "core/game_director.h"
#include "core/sound_fx_manager.h"
#include "puzzle_screens/game_in_play.h"
#include "puzzle_screens/timer.h"

namespace quillory {
namespace {

constexpr int FRONT_CAMERA_DEPTH = 2;
constexpr float SPIRAL_DEGREES = 720;
constexpr float SPIRAL_SECONDS = 18;

}  // namespace

CompletionAnimationController::CompletionAnimationController() {
    using Self = CompletionAnimationController;
    Accept(SET_TIMER_EVENT, &Self::SetTimer);
    Accept(TILT_SOUND_EVENT, &Self::AnimationSoundShowFinalImageWithTilt);
    Accept(SPIRAL_EVENT, &Self::RotationSpiral);
    Accept(REVIEW_EVENT, &Self::CheckReviewPopupAppearence);
    Accept("CloseSceneToMenu", &Self::CloseSceneToMenu);
}

void CompletionAnimationController::OnEnable() {
    // Stays hidden until the animation sends SetTimer, which shows it if the timer is enabled.
    timeContainer->SetActive(false);
    Sounds().PlayPuzzleCompletion2();
    // Stopped before it is read, so the label shows the final time.
    gamePlayManager->PlayTimer().StopTimer();
    labelTimeTaken->SetText(gamePlayManager->PlayTimer().GetFormatedTime());
    imageCompleted->SetTexture(gamePlayManager->ReferenceImage().GetTexture());
    if (Object* camera = FindObject(FRONT_CAMERA)) camera->Require<Camera>().SetDepth(FRONT_CAMERA_DEPTH);
}

void CompletionAnimationController::SetTimer() {
    timeContainer->SetActive(Director().timerEnabled);
}

void CompletionAnimationController::AnimationSoundShowFinalImageWithTilt() {
    Sounds().PlayPuzzleCompletion4();
}

void CompletionAnimationController::RotationSpiral() {
    // The loop of an earlier win is only paused.
    StopTweens(Spiral->Owner());
    Spiral->Owner().SetRotation(0);
    // 720 degrees are two whole turns, so the loop restarts without a jump; it turns at 40 degrees
    // a second.
    Tween(Spiral->Owner()).Rotate(SPIRAL_DEGREES, SPIRAL_SECONDS).Loop();
}

void CompletionAnimationController::CloseSceneToMenu() {
    PlayClick();
    Director().isGamePlayed = true;
    Director().SaveGameState();
    LoadScene(QLConstants::EMPTY_SCENE_1);
}

}  // namespace quillory
