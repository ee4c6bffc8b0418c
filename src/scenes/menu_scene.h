/// The menu scene: three canvases, and the screens on them that lead to one another.
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace quillory {

/// Every screen has a bar this high along its top. The profile button lies over the bar's right end, so a
/// screen keeps that much of it free.
inline constexpr float MENU_BAR_HEIGHT = 160;
inline constexpr float PROFILE_BUTTON_ROOM = 400;

void BuildMenuScene(Object& root);
/// The templates that the menus make objects from.
void DefineMenuTemplates();

}  // namespace quillory
