/*
 * Fills the premium panel for the centred picture, shows it after a delay and follows a tap on it
 * to the advertised pack. AdjustPremiumUI stores that pack in `PremiumModel`, which the tap reads
 * later. A pack on the device opens in the collection; another one opens in the detail view, which
 * slides in before the collection is hidden.
 */
#include "core/analytics.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/pack.h"
#include "core/sound_fx_manager.h"
#include "core/utility.h"
#include "menus/collection/collection_menu.h"
#include "menus/collection/film_strip.h"
#include "menus/collection/pack_pictures.h"
#include "menus/menu_neighbours.h"
#include "platform/unicode.h"

namespace quillory {

namespace {

constexpr double PANEL_DELAY_SECONDS = 0.7;
constexpr float DETAIL_SLIDE_SECONDS = 0.4f;

void ShowPicture(Image& image, const QLMyCollectionMenu::PictureFrame& frame, const std::string& path) {
    image.Owner().Place(anchor::CENTRE, frame.position, frame.size);
    image.SetTexture(Utility::RetriveImageTexture(path));
}

}  // namespace

// A null source means there is no pack to advertise: the panel shows a placeholder picture over
// its whole area, without name or zoom.
void QLMyCollectionMenu::AdjustPremiumUI(const QLImageModel& picture, PackPtr source, bool isLocked) {
    PremiumModel = std::move(source);
    NamePlaceHolder->SetActive(PremiumModel != nullptr);
    if (!PremiumModel) {
        zoomButton->SetActive(false);
        return ShowPicture(*PremiumImage, PREMIUM_WHOLE_PANEL, "comingsoon_small.jpg");
    }
    SubCatName->SetText(platform::ToUpper(PremiumModel->SubCatDisplayName));
    ShowPicture(*PremiumImage, PREMIUM_BELOW_NAME, "Shop/" + PremiumModel->SubCatName + ".jpg");
    AdjustPremiumZoom(picture, isLocked);

    const bool isDownloaded = Utility::IsDownloaded(*PremiumModel);
    StoreIcon->SetActive(false);
    DownloadIcon->SetActive(!isDownloaded);
    TapToPlay->SetText(isDownloaded ? "TAP TO PLAY NOW!" : "TAP TO GET IT NOW!");
}

// Today's picture can be zoomed once its own file is stored, any other once it is unlocked. If
// today's is picture 17, then 17 waits for its download and leaves `isZoomEnabled` false, while an
// unlocked 16 zooms at once from the source pack's copy.
void QLMyCollectionMenu::AdjustPremiumZoom(const QLImageModel& picture, bool isLocked) {
    const bool isTodays = freeImageName == PictureFileName(picture.GetImageId());
    zoomButton->SetActive(isTodays ? HasTodaysPicture() : !isLocked);
    isZoomEnabled = !isTodays;
}

void QLMyCollectionMenu::ShowPremiumUI() {
    Invoke(&QLMyCollectionMenu::ShowUI, PANEL_DELAY_SECONDS);
}

void QLMyCollectionMenu::ShowUI() {
    // Checked when the delay ends, not when it starts: the player may have gone back meanwhile,
    // and HidePremiumUI cancels the wait only after the leaving slide.
    if (!isbackPressed) PremiumUI->SetActive(true);
}

void QLMyCollectionMenu::HidePremiumUI() {
    CancelInvoke(&QLMyCollectionMenu::ShowUI);
    PremiumUI->SetActive(false);
}

void QLMyCollectionMenu::OnPremiumSubcategoryClicked() {
    // The placeholder leads nowhere, so a tap on it makes no sound either.
    if (!PremiumModel) return;
    PlayClick();
    if (Utility::IsDownloaded(*PremiumModel)) {
        SubcategorySelectedFromStore();
        return OnSubcategorySelectedUpdateImages(PremiumModel, true);
    }
    HidePremiumUI();
    ShowDetailView(NeighboursOfMenus().DetailViewHiddenPosition());
    Director().IsCameFromStore = true;
    // From here a finishing download no longer changes this screen's buttons.
    isCollectionMenu = false;
    // The strip may glide on to another picture while the view slides in.
    Tween(NeighboursOfMenus().DetailViewPanel(*this))
        .Move({0, 0}, DETAIL_SLIDE_SECONDS)
        .Ease(Ease::SineInOut)
        .Then([this, source = PremiumModel] { SubcategoryLoaded(source); });
}

// Runs once the detail view has arrived, so the collection stays visible behind it during the
// slide.
void QLMyCollectionMenu::SubcategoryLoaded(const PackPtr& source) {
    QLAnalytics::PackSelectedEvent(source->SubCatName, QLConstants::SCREEN_COLLECTION,
                                   QLConstants::PREMIUM_ELEMENT, true);
    QLAnalytics::PremiumViewPurchasePackSelected(source->SubCatName);
    NeighboursOfMenus().ShowPackInDetailView(*this, source);
    HideCollection();
}

}  // namespace quillory
