/// The collection screen: framed pictures fanned over the dimmed board, the pack's name and tabs above them,
/// the picture's title below.
#pragma once

#include "scenes/menu_scene.h"

namespace quillory {

void BuildCollectionScreen(MenuScene& scene);
void LinkCollectionScreen(MenuScene& scene);

}  // namespace quillory
