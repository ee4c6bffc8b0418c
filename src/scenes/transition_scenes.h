/// The two scenes between the menus and a puzzle. Each is plain ink, and stays beneath the scene that it
/// adds.
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace quillory {

void BuildWayIntoPuzzle(Object& root);
void BuildWayBackToMenus(Object& root);

}  // namespace quillory
