/// The pack detail view: a bar with the name, a line of facts with GET, and the strip of thumbnails.
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace quillory {

class ShopImagesController;
class ShopViewController;

/// Adds the view, inactive, over the store.
ShopImagesController& BuildPackDetail(Object& shopCanvas, ShopViewController& shop);

}  // namespace quillory
