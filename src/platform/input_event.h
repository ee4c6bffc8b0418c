/// What the player and the system do to the running game.
#pragma once

#include <string>

namespace platform {

struct InputEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        /// The mouse moved with no button held.
        Hover,
        Wheel,
        Back,
        Text,
        Backspace,
        Enter,
        Pause,
        Resume,
        LowMemory,
        Quit,
    };

    Kind kind = Kind::Hover;
    /// Counts from 0; a number is free again once its finger is lifted.
    int finger = 0;
    /// Screen pixels from the top left.
    float x = 0, y = 0;
    /// Wheel notches, positive away from the player.
    float notches = 0;
    std::string text;
};

}  // namespace platform
