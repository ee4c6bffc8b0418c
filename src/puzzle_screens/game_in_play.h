/// What the puzzle's screens ask of the game in play, which sits above them and drives them.
/// `GamePlayManager` implements it.
#pragma once

#include "core/prelude.h"
#include "engine/ui/image.h"

namespace quillory {

class QLBackgroundScrollViewController;
class Timer;

class GameInPlay {
public:
    /// The preferences that switch the board's pan and zoom on and off.
    static constexpr const char* PAN_KEY = "panEnabled";
    static constexpr const char* ZOOM_KEY = "zoomEnabled";

    virtual ~GameInPlay() = default;

    virtual Timer& PlayTimer() = 0;
    virtual QLBackgroundScrollViewController& Backgrounds() = 0;
    /// The whole picture, hidden, for others to copy.
    virtual Image& ReferenceImage() = 0;
    virtual void RestartBoard() = 0;
    virtual bool PowerUpAnimationCompleted() = 0;
    /// The board's view.
    virtual void FitToScreen() = 0;
    virtual bool AnyGroupAttachedToFinger() = 0;
};

/// The game in play. Throws outside the puzzle scene.
GameInPlay& PlayedGame();

}  // namespace quillory
