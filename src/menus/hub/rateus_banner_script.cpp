/*
 * Takes its picture from the collection menu, so the object with that tag must exist by Start, and
 * passes itself along when a button is tapped.
 */
#include "menus/hub/rateus_banner_script.h"

#include "core/menu_canvases.h"
#include "menus/collection/collection_menu.h"
#include "menus/feedback.h"

namespace quillory {

void QLRateusBannerScript::Start() {
    const Ref<Object> canvas = FindWithTag(COLLECTION_CANVAS);
    image->SetTexture(canvas->Require<QLMyCollectionMenu>().textureRateUS);
}

void QLRateusBannerScript::RateusButtonTap() {
    RateTheGame(this);
}

void QLRateusBannerScript::FeedbackButtonTap() {
    ContactSupport(this);
}

}  // namespace quillory
