#include "menus/hub/rateus_banner_script.h"

#include "core/game_director.h"
#include "core/sound_fx_manager.h"
#include "core/utility.h"
#include "menus/collection/collection_menu.h"
#include "menus/menu_canvases.h"

namespace quillory {

void QLRateusBannerScript::Start() {
    const Ref<Object> canvas = FindWithTag(COLLECTION_CANVAS);
    image->SetTexture(canvas->Require<QLMyCollectionMenu>().textureRateUS);
}

void QLRateusBannerScript::RateusButtonTap() {
    Director().RateUs();
}

void QLRateusBannerScript::FeedbackButtonTap() {
    PlayClick();
    Utility::ShowContactUS();
}

}  // namespace quillory
