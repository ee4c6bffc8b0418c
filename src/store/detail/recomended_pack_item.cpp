/*
 * Fills a related pack's tile and acts on its tap. A cached picture is shown after a very short
 * wait; a download takes over when there is none or it cannot be shown. UpdateFields must come
 * first, since the other steps read the pack that it stores. A tap hands the pack to the detail
 * view, or, when there is a GamePlayManager, saves the game and loads another scene.
 */
#include "store/detail/recomended_pack_item.h"

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/pack.h"
#include "core/sound_fx_manager.h"
#include "core/utility.h"
#include "store/detail/shop_images_controller.h"
#include "store/tile_picture.h"

namespace quillory {

namespace {

constexpr double CACHED_PICTURE_SECONDS = 0.01;

}  // namespace

void QLRecomendedPackItem::UpdateFields(PackPtr pack) {
    subcategoryModel = std::move(pack);
    newTag->SetActive(subcategoryModel->IsNew);
    text->SetText(subcategoryModel->SubCatDisplayName);
    picture->ShowWaiting();
    if (!Utility::IsPicturePresent(TilePictureCache(*subcategoryModel))) return DownloadImage();
    StartTask(&QLRecomendedPackItem::LoadSubcategoryFromLocalStorage, CACHED_PICTURE_SECONDS);
}

Task QLRecomendedPackItem::LoadSubcategoryFromLocalStorage(double interval) {
    co_await Seconds(interval);
    // The file was present before the wait but may still fail to show, hence the second way to a
    // download.
    if (!picture->ShowCached(TilePictureCache(*subcategoryModel))) DownloadImage();
}

void QLRecomendedPackItem::DownloadImage() {
    // There may be no order for this pack, and then nothing is fetched.
    if (auto order = TilePictureOrder(subcategoryModel)) picture->Fetch(std::move(*order));
}

void QLRecomendedPackItem::OpenSubcategory() {
    if (Director().GamePlayManager) return LeavePuzzleForPack();
    const Ref<Object> detailView = FindWithTag(ShopImagesController::TAG);
    detailView->Require<ShopImagesController>().LoadSubcategory(subcategoryModel);
}

void QLRecomendedPackItem::LeavePuzzleForPack() {
    GameDirector& director = Director();
    director.IsSubcategoryTaped = true;
    // The id goes into the director before the scene changes, so the choice does not depend on
    // this tile.
    director.SubcategoryTaped = subcategoryModel->SubCatId;
    PlayClick();
    director.isGamePlayed = true;
    director.SaveGameState();
    LoadScene(QLConstants::EMPTY_SCENE_1);
}

}  // namespace quillory
