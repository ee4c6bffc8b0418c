#include "core/menu_canvases.h"

#include "core/prelude.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace quillory {

namespace {

void SetSortingOrder(const char* canvasTag, int order) {
    if (const Object* canvas = FindWithTag(canvasTag)) canvas->Require<Canvas>().SetSortingOrder(order);
}

}  // namespace

void PutShopCanvasInFront() {
    SetSortingOrder(COLLECTION_CANVAS, 0);
    SetSortingOrder(SHOP_CANVAS, 1);
}

void PutCollectionCanvasInFront() {
    SetSortingOrder(SHOP_CANVAS, 0);
    SetSortingOrder(COLLECTION_CANVAS, 1);
}

void TellMenuHub(const char* message) {
    if (Object* hub = FindWithTag(POPUP_CANVAS)) hub->SendMessage(message);
}

}  // namespace quillory
