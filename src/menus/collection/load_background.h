/// Puts the default board picture, which the collection screen holds, behind a screen of the menu scene.
#pragma once

#include "menus/collection/collection_menu.h"

namespace quillory {

class QLLoadBackground : public Component {
public:
    Ref<Image> image;

    void Start() override {
        const Ref<Object> canvas = FindWithTag(QLMyCollectionMenu::CANVAS_TAG);
        image->SetTexture(canvas->Require<QLMyCollectionMenu>().textureBG);
    }
};

}  // namespace quillory
