/// The one way in which the menus' popups come and go: up from below the screen, overshooting at both ends.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

/// `owner` hears the end of the slide, through Then.
Tweening& SlidePopupIn(Component& owner, Object& popup);
Tweening& SlidePopupOut(Component& owner, Object& popup);

/// The profile panel instead slides sideways, its middle this far to either side of the screen's right edge.
inline constexpr float SIDE_PANEL_REACH = 270;
inline constexpr float SIDE_PANEL_SECONDS = 0.25f;

}  // namespace quillory
