/*
 * Fills the popup from one pack and reports to analytics when it is shown and how it is closed.
 * Announce must run before the pack button can be pressed, since that handler uses the pack and
 * the store kept there.
 */
#include "store/discovery/new_pack_popup_controller.h"

#include "core/analytics.h"
#include "core/constants.h"
#include "core/model/pack.h"
#include "core/sound_fx_manager.h"
#include "core/utility.h"
#include "platform/unicode.h"
#include "store/shop_view_controller.h"

namespace quillory {

void QLNewPackPopupController::Announce(PackPtr pack, std::string headerText, std::string messageText,
                                        ShopViewController& store) {
    shopView = store;
    header->SetText(std::move(headerText));
    message->SetText(std::move(messageText));
    packName->SetText(platform::ToUpper(pack->SubCatDisplayName));
    numberOfPics->SetText(fmt::format("{} PUZZLES", pack->GetImageModels().size()));
    const std::string path =
        pack->DirectoryURL + (Utility::IsHDDevice() ? "/newPack-hd.jpg" : "/newPack.jpg");
    // The local name is the same for both picture sizes.
    picture->ShowCachedOrFetch({PictureAddress::OnContentHost(path), pack->SubCatName + "/newPack.jpg"});
    QLAnalytics::ShowOfferPopup(pack->SubCatName);
    // Moved from last, because the lines above still read the pack.
    subcategoryModel = std::move(pack);
}

void QLNewPackPopupController::OnPackButtonPressed() {
    PlayClick();
    QLAnalytics::OfferPopupSubcategoryTap();
    shopView->SubcategorySelected(subcategoryModel, QLConstants::NEW_PACK_ELEMENT);
    // Comes after the store has been told, since that call uses this component's members.
    Owner().Destroy();
}

void QLNewPackPopupController::OnCloseButtonPressed() {
    PlayClick();
    QLAnalytics::OfferPopupCloseTap();
    Owner().Destroy();
}

}  // namespace quillory
