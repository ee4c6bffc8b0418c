/// A popup that announces one pack, and leads to its detail view. Nothing in the game opens it at present.
#pragma once

#include <string>

#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "net/picture_fetch.h"

namespace quillory {

class ShopViewController;

class QLNewPackPopupController : public Component {
public:
    static constexpr const char* TEMPLATE = "Panel - New Pack";

    Ref<Text> header, message, packName, numberOfPics;
    Ref<PictureFetch> picture;

    void Announce(PackPtr pack, std::string headerText, std::string messageText, ShopViewController& store);
    void OnPackButtonPressed();
    void OnCloseButtonPressed();

private:
    PackPtr subcategoryModel;
    Ref<ShopViewController> shopView;
};

}  // namespace quillory
