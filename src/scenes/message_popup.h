/// The template of the message popup: a paper card over a dimmed screen, as tall as its message needs.
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace quillory {

/// Above everything in any scene, lifted pieces included.
inline constexpr int MESSAGE_POPUP_SORTING_ORDER = 32000;

void BuildMessagePopup(Object& popup);

}  // namespace quillory
