/*
 * Builds and clears the detail view for one pack at a time. InitiaizeSubcategory sets the pack,
 * labels and button, then a task lays out the columns and, after a short pause, records the
 * thumbnail version and sets the strip's width. subcatModel is the shared state: cells, purchase
 * and download all read it, and it is null while no pack is shown. A download is followed both by
 * the progress bar and by a watcher task, since the bar does not report every ending.
 */
#include "store/detail/shop_images_controller.h"

#include "core/constants.h"
#include "core/model/pack.h"
#include "core/sound_fx_manager.h"
#include "net/store_kit_handler.h"
#include "platform/unicode.h"
#include "store/detail/shop_image_cell.h"
#include "store/detail/stack_scrolling_shop.h"
#include "store/detail/thumbnail_version.h"
#include "store/discovery/related_packs.h"
#include "store/shelving.h"
#include "widgets/subcategory_progress.h"

namespace quillory {

namespace {

/// What the strip leaves free after its last column when there are related packs.
constexpr float RELATED_PACKS_ROOM = ShopImagesController::imagesCellWidth - 110;
constexpr double SETTLE_SECONDS = 0.03;
constexpr double QUEUED_PACKING_SECONDS = 0.2;

}  // namespace

void ShopImagesController::OnEnable() {
    shopImageBG->SetActive(true);
    buyButton->SetEnabled(true);
    HideDownload();
    // Left set by the last closing, this would make the view refuse taps and the back button.
    isBackTapped = false;
}

void ShopImagesController::OnDisable() {
    ClearStrip();
    packTrack.clear();
    // The view slides in before it is given its next pack, and must not show this one meanwhile.
    subcatModel = nullptr;
    // No visit may be left running without a pack, because SaveBrowsingHistory reads subcatModel
    // whenever a start time is set.
    packOpenTime = DateTime::MinValue();
    for (const Ref<Text>& label : {subCategoryName, numberOfPics, price}) label->SetText("");
}

void ShopImagesController::InitiaizeSubcategory(PackPtr pack, PackPtr previousPack) {
    // Only a move onward passes a previous pack; on the way back it is null, and the track does
    // not grow.
    if (previousPack) packTrack.push_back(std::move(previousPack));
    HideDownload();
    subcatModel = pack;
    // Only a purchase item that is not yet in the pack list is timed. The minimum tells
    // SaveBrowsingHistory to record nothing.
    packOpenTime = pack->IsPurchaseItem && !IsInPackList(*pack) ? DateTime::Now() : DateTime::MinValue();
    EnableBuyButton();
    // QLLoadFreePackImage takes these textures from the controller when it is enabled, so they
    // must be loaded before the task creates the cells.
    if (!pack->IsPurchaseItem) {
        freeBackgroundSprite = Texture::Resource("art/s_gift_bg.png");
        freeBasketSprite = Texture::Resource("art/s_gift.png");
    }
    ShowLabels();
    StartTask(&ShopImagesController::InitializeImages, std::move(pack));
}

void ShopImagesController::ShowLabels() {
    subCategoryName->SetText(platform::ToUpper(subcatModel->SubCatDisplayName));
    numberOfPics->SetText(fmt::format("{} PUZZLES", subcatModel->GetImageModels().size()));
    price->SetText(IsInPackList(*subcatModel) ? "OWNED" : "FREE");
}

Task ShopImagesController::InitializeImages(PackPtr pack) {
    // Switching packs faded the strip out, and without this the new columns would stay invisible.
    subcategoryStackScroller->stackCanvasGroup->SetAlpha(1);
    imagesCount = static_cast<int>(pack->GetImageModels().size());
    isForceLoad = IsLoadFromServer(*pack);
    // Rounds up, so seven pictures need four columns. The strip is then 4 * 680 = 2720 wide, or
    // 3290 with the 570 left for related packs.
    const int columns = (imagesCount + 1) / 2;
    for (int column = 0; column < columns; ++column) InitializePrefeb(column);

    float width = imagesCellWidth * static_cast<float>(columns);
    recommendedSubCategories = Utility::GetSubcategoriesForRecommendation(pack);
    if (!recommendedSubCategories.empty()) {
        width += RELATED_PACKS_ROOM;
        subcategoryStackScroller->SetRecomendationPanel(imagesCount, recommendedSubCategories);
    }

    co_await Seconds(SETTLE_SECONDS);
    // Written only after isForceLoad has been read and the cells have used it; written sooner, it
    // could make outdated thumbnails look current.
    WriteThumbnailVersion(*pack);
    // A pack that is already queued goes straight to the packing step, as if it had just been
    // asked for.
    if (QLStoreKitHandler::Instance()->IsSubcategoryInDownloadQueue(pack->SubCatId))
        Invoke(&ShopImagesController::StartPacking, QUEUED_PACKING_SECONDS);
    imagesGrid->SetWidth(width);
}

void ShopImagesController::InitializePrefeb(int column) {
    Object& object = Instantiate(imagePrefeb, *imagesGrid);
    // Column 2 lies at 680 * 2 + 30 = 1390 and starts with picture 4.
    object.SetAnchoredPosition({imagesCellWidth * static_cast<float>(column) + paddingLeft, paddingTop});
    auto& cells = object.Require<ShopImageCell>();
    // LoadCells reads the pack, the count and the force flag through this pointer.
    cells.controller = this;
    cells.LoadCells(2 * column);
}

void ShopImagesController::ClearStrip() {
    // A packing step still pending belongs to the old pack and would otherwise run on the next
    // one's strip.
    CancelInvoke(&ShopImagesController::StartPacking);
    subcategoryStackScroller->ClearRecomendationView();
    imagesGrid->DestroyChildren();
    subcategoryStackScroller->ClearStackHolder();
    // Dropped before the unload, which could otherwise find the textures still in use.
    freeBackgroundSprite = freeBasketSprite = nullptr;
    UnloadUnusedAssets();
}

void ShopImagesController::RestartStrip() {
    subcategoryStackScroller->Owner().SetActive(false);
    subcategoryStackScroller->Owner().SetActive(true);
}

void ShopImagesController::PurchaseSubcategory() {
    if (IsBetweenPacks()) return;
    // Ends the timing without saving it: a visit that leads to getting the pack is not recorded as
    // browsing.
    packOpenTime = DateTime::MinValue();
    PlayClick();
    QLStoreKitHandler::Instance()->RewardFreePack(subcatModel);
}

void ShopImagesController::StartPacking() {
    subcategoryStackScroller->StartPacking(QLConstants::INAPP_ALREADY_IN_QUEUE);
}

void ShopImagesController::DownloadingStart(const std::string& message) {
    downloadMsg->SetText(message);
    progressSlider->Owner().SetActive(true);
    progressSlider->StartProgress(subcatModel, this);
    StartTask(&ShopImagesController::WatchForAbandonedDownload);
}

// The bar reports only a download that completes, and says nothing of one that is cancelled or given up.
Task ShopImagesController::WatchForAbandonedDownload() {
    while (subcatModel->IsDownloadinginProgress) co_await NextFrame();
    // Completion is left to OnDownloadComplete. After any other ending the bar goes and the pack
    // can be asked for again.
    if (subcatModel->Progress == DOWNLOAD_COMPLETE) co_return;
    HideDownload();
    EnableBuyButton();
}

void ShopImagesController::OnDownloadComplete(int status) {
    // On completion the buy button is left as it is; any other status makes it pressable again.
    if (status == DOWNLOAD_COMPLETE) return HideDownload();
    progressSlider->Owner().SetActive(false);
    EnableBuyButton();
}

void ShopImagesController::HideDownload() {
    // A watcher left over from an earlier download would otherwise act on whichever pack is shown
    // next.
    StopTask(&ShopImagesController::WatchForAbandonedDownload);
    progressSlider->Owner().SetActive(false);
    downloadMsg->SetText("");
}

}  // namespace quillory
