/// The gift wrapping over a thumbnail of a pack whose pictures are a surprise.
#pragma once

#include "engine/ui/image.h"
#include "store/detail/shop_image_cell.h"
#include "store/detail/shop_images_controller.h"

namespace quillory {

class QLLoadFreePackImage : public Component {
public:
    Ref<ShopImageCell> shopImageCell;
    Ref<Image> textureBG, gift;

    void OnEnable() override {
        textureBG->SetTexture(shopImageCell->controller->freeBackgroundSprite);
        gift->SetTexture(shopImageCell->controller->freeBasketSprite);
    }
};

}  // namespace quillory
