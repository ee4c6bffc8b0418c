/// What the detail view can do that nothing in the game asks of it.
#include "core/popup_controller.h"
#include "net/store_kit_handler.h"
#include "store/detail/shop_images_controller.h"

namespace quillory {
namespace {

constexpr double ACTIVATION_SECONDS = 0.2;

}  // namespace

void ShopImagesController::OKButtonPressed() {
    if (subcatModel) QLStoreKitHandler::Instance()->RewardFreePack(subcatModel);
    QLPopupController::Instance()->PopupComplete();
}

void ShopImagesController::BackAnimationComplete() {
    shopImageBG->SetActive(false);
    Owner().SetActive(false);
}

Task ShopImagesController::ActivateScrollingArea() {
    co_await Seconds(ACTIVATION_SECONDS);
}

}  // namespace quillory
