/// How a pack's tile looks.
#include "store/shop_subcategory.h"

#include <algorithm>

#include "core/model/configuration.h"
#include "core/model/pack.h"
#include "core/utility.h"
#include "engine/ui/text.h"
#include "store/shop_view_controller.h"
#include "store/tile_picture.h"
#include "widgets/subcategory_progress.h"

namespace quillory {
namespace {

/// Cached pictures wait until the store has slid in, except the few of the free row.
constexpr double CACHED_PICTURE_SECONDS = 0.9;
constexpr double PROMPT_PICTURE_SECONDS = 0.01;

constexpr float ORNAMENT_RISE = 60;
constexpr float ORNAMENT_DELAY_SECONDS = 0.5f;
constexpr float ORNAMENT_RISE_SECONDS = 1;

constexpr double PREMIUM_TAG_SECONDS = 1;

}  // namespace

// Needs a pack that is not null, and a tile fresh from SetDefaultState: badges are mostly switched
// on here, not off. A built-in pack skips the ownership check, so its download and delete tags
// stay hidden.
void ShopSubcategory::UpdateFields(PackPtr subcatModel, std::string element) {
    storeElement = std::move(element);
    _subcategoryModel = std::move(subcatModel);
    label->SetText(_subcategoryModel->SubCatDisplayName);
    picture->ShowWaiting();
    newBG->SetActive(_subcategoryModel->IsNew);
    if (_subcategoryModel->IsLocal) {
        StartTask(&ShopSubcategory::LoadLocalSubcategory);
    } else {
        CheckIsOwnedAndDownloading();
        LoadImage();
    }
    if (_subcategoryModel->IsPremiumPack) ShowPremiumLook();
    if (QLConfigurationModel::showSnowInGame) snowObject->SetActive(true);
    if (QLConfigurationModel::showHeartsInGame) heartObject->SetActive(true);
}

float ShopSubcategory::RemainderOf(double seconds) const {
    // For a row listed at 10 and a delay of 0.9, a tile placed at 10.3 still waits 0.6 seconds,
    // and one placed at 12 waits 0.
    return static_cast<float>(std::max(0.0, listedAt + seconds - Time().now));
}

void ShopSubcategory::ShowPremiumLook() {
    borderSimple->SetActive(false);
    for (const Ref<Object>& part : {borderPremium, TagPremium, TopContainer}) part->SetActive(true);
    Tween(*TopContainer)
        .MoveY(ORNAMENT_RISE, ORNAMENT_RISE_SECONDS)
        .Delay(RemainderOf(ORNAMENT_DELAY_SECONDS))
        .Ease(Ease::QuadOut);
}

// Runs when the tile is filled and again from StartDownload, where it picks up the download that
// has just begun and shows its progress.
void ShopSubcategory::CheckIsOwnedAndDownloading() {
    const QLSubCategoryModel& pack = *_subcategoryModel;
    // Daily free and premium packs count as owned and get neither download nor delete tag. A
    // premium pack that is not also the daily one registers its tile with the store, for
    // EnablePremiumView.
    if (pack.IsDailyfreeImage || pack.IsPremiumPack) {
        isOwned = true;
        if (!pack.IsDailyfreeImage) shopController->PremiumShopView = this;
        return;
    }
    isOwned = IsInPackList(pack);
    if (isOwned) newBG->SetActive(false);
    const bool isDownloaded = Utility::IsDownloaded(pack);
    deleteTag->SetActive(isDownloaded);
    // Some files may be present while the rest are still coming, so a running download keeps this
    // tag on even if the pack counts as downloaded.
    downloadTag->SetActive(!isDownloaded || pack.IsDownloadinginProgress);
    if (pack.IsDownloadinginProgress) {
        overLay->SetActive(true);
        progressSlider->Owner().SetActive(true);
        progressSlider->StartProgress(_subcategoryModel, this);
    }
}

void ShopSubcategory::LoadImage() {
    // A picture that is due is fetched anew; otherwise the cached one is shown, almost at once for
    // the daily and premium packs and after the longer delay for the others.
    if (IsTilePictureDue(*_subcategoryModel)) return DownloadImage();
    const bool isDated = _subcategoryModel->IsDailyfreeImage || _subcategoryModel->IsPremiumPack;
    StartTask(LoadSubcategoryFromLocalStorage(isDated ? PROMPT_PICTURE_SECONDS : CACHED_PICTURE_SECONDS));
}

void ShopSubcategory::DownloadImage() {
    auto order = TilePictureOrder(_subcategoryModel);
    // With no order to place, the tile stays in its waiting state.
    if (!order) return;
    Log("{}", order->address.url);
    picture->Fetch(std::move(*order));
}

Task ShopSubcategory::LoadSubcategoryFromLocalStorage(double interval) {
    // When nothing remains of the delay, the picture is shown without suspending.
    if (RemainderOf(interval) > 0) co_await Seconds(RemainderOf(interval));
    picture->ShowCached(TilePictureCache(*_subcategoryModel));
}

Task ShopSubcategory::LoadLocalSubcategory() {
    co_await Seconds(PROMPT_PICTURE_SECONDS);
    // For a built-in pack, ownership follows from whether its picture was found, so isOwned stays
    // false until this task has run.
    isOwned = picture->ShowCached(_subcategoryModel->SubCatName + "/" + _subcategoryModel->ThumbURL + ".jpg");
}

void ShopSubcategory::SetDefaultState() {
    isOwned = false;
    ForgetQuestion();
    SetLocked(false);
    // Tweens stop before the positions are reset. Otherwise a slide from KeepOnly or the
    // ornament's rise would go on moving a tile that has been returned.
    StopTweens(Owner());
    StopTweens(*TopContainer);
    TopContainer->SetLocalPosition({0, 0});
    picture->ShowWaiting();
    for (const Ref<Object>& part : {TopContainer, overLay, borderPremium, newBG, TagPremium, downloadTag,
                                    deleteTag, Archive, snowObject}) {
        part->SetActive(false);
    }
    progressSlider->Owner().SetActive(false);
    borderSimple->SetActive(true);
}

void ShopSubcategory::EnablePremiumTag() {
    Invoke(&ShopSubcategory::EnableInvoked, PREMIUM_TAG_SECONDS);
}

}  // namespace quillory
