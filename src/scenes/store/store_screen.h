/// The store's screen, and the templates of what it lists.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class ShopViewController;

/// "Panel - MainShop", which starts inactive. Its links to other screens and its settings button are left to
/// the menu scene.
ShopViewController& BuildStoreScreen(Object& shopCanvas);

void DefineStoreTemplates();

}  // namespace quillory
