/// How the game hears of a tween that could not begin, such as a fade of an object with nothing to fade.
#pragma once

#include <string>

#include "engine/event.h"

namespace engine {

/// Raised with the failure's message. The tween is dropped, and the frame loop logs the failure too.
Event<std::string>& TweenLaunchFailed();

}  // namespace engine
