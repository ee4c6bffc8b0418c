/// The collection screen: framed pictures fanned over the dimmed board, the pack's name and tabs above them,
/// the picture's title below.
#pragma once

#include "menus/collection/collection_menu.h"

namespace quillory {

/// The controller goes on the canvas itself; its links to other screens are left to the menu scene.
QLMyCollectionMenu& BuildCollectionScreen(Object& canvas, Camera& camera);

}  // namespace quillory
