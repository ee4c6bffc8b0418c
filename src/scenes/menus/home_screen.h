/// The home screen: photographs from edge to edge, the wordmark, and the three main buttons.
#pragma once

#include "menus/home/home_screen_view_controller.h"

namespace quillory {

class QLMainMenuHudController;

HomeScreenViewController& BuildHomeScreen(Object& canvas, QLMainMenuHudController& hub);

}  // namespace quillory
