/// Lets code without a reference to the pack detail view find it, also while that view is inactive.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class ShopImagesController;

class ShopSubcategoryHolder : public Component {
public:
    Ref<ShopImagesController> shopCollection;
};

}  // namespace quillory
