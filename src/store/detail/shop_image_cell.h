/// One column of the detail view's strip: two thumbnails, one above the other.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class ShopCell;
class ShopImagesController;

class ShopImageCell : public Component {
public:
    Ref<ShopCell> cell1, cell2;
    Ref<ShopImagesController> controller;

    /// Shows the picture at `index` and the next, if there is one.
    void LoadCells(int index);
    void OnImagesSelected();
};

}  // namespace quillory
