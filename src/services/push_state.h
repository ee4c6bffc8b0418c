/// What is known of the push notification opened last, for every screen that takes part in opening its pack.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/statics.h"

namespace quillory {

struct PushState {
    /// From the notification opened last.
    static inline Static<std::string> packId{""};
    /// It was opened during play, and the pack opens when the menus are back. Declining the prompt clears it.
    static inline Static<bool> WasPushOnGamePlay{false};
};

}  // namespace quillory
