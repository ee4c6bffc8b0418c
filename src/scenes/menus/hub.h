/// What lies on the popup canvas: the profile button, the backdrop, and the settings and profile panels.
#pragma once

#include "menus/hub/main_menu_hud_controller.h"

namespace quillory {

/// Also puts the ProfileButtonHandler on the canvas.
QLMainMenuHudController& BuildHub(Object& canvas);
/// The template of the spinner that turns in the middle of the screen during a social connect.
void BuildActivityIndicator(Object& indicator);

}  // namespace quillory
