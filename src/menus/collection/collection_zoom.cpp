/*
 * Shows the current picture at full size over the collection and puts the menu back afterwards.
 * Opening changes the camera's depth, loads the texture, locks the strip's scrolling and fades the
 * panel in; RemoveZoomedImage reverses this. Presses are ignored until the strip reports its fill
 * complete and a cell is current.
 */
#include "core/constants.h"
#include "core/model/pack.h"
#include "core/sound_fx_manager.h"
#include "core/utility.h"
#include "menus/collection/collection_menu.h"
#include "menus/collection/image_cell.h"
#include "menus/collection/pack_pictures.h"

namespace quillory {

namespace {

constexpr float FADE_IN_DELAY_SECONDS = 0.1f;
constexpr float FADE_IN_SECONDS = 0.5f;

}  // namespace

void QLMyCollectionMenu::OnZoomButtonPressed() {
    if (!isLoadingComplete || !_currentCell) return;
    cam->SetDepth(DEPTH_ZOOMED);
    PlayClick();
    zoomImage->SetTexture(Utility::RetriveImageTexture(ZoomedPicturePath()));
    DisableCollectionScroll();
    zoomPanel->SetActive(true);
    // The native size depends on the texture, so it is taken after loading, and the backdrop then
    // copies the result.
    zoomImage->SetNativeSize();
    zoomBG->SetSize(zoomImage->Owner().Size());
    ZoomImageBackgroundAlpha(0);
    Tween(*zoomPanel)
        .Value(0, 1, FADE_IN_SECONDS, &QLMyCollectionMenu::ZoomImageBackgroundAlpha)
        .Delay(FADE_IN_DELAY_SECONDS)
        .Ease(Ease::ExpoOut)
        .RealTime();
}

std::string QLMyCollectionMenu::ZoomedPicturePath() const {
    const QLImageModel& picture = *_currentCell->_imageModel;
    if (isZoomEnabled && PremiumModel) {
        return PicturePath(*PremiumModel, QLConstants::ACTUAL_IMAGE, picture.OriginalImageId);
    }
    return PicturePath(*_currentSubcategory, QLConstants::ACTUAL_IMAGE, StoredNumber(picture.GetImageId()));
}

void QLMyCollectionMenu::ZoomImageBackgroundAlpha(float alpha) {
    zoomPanel->Require<CanvasGroup>().SetAlpha(alpha);
}

void QLMyCollectionMenu::OnZoomCloseTapped() {
    PlayClick();
    RemoveZoomedImage();
}

void QLMyCollectionMenu::RemoveZoomedImage() {
    cam->SetDepth(DEPTH_NORMAL);
    StopTweens(*zoomPanel);
    EnableCollectionScroll();
    zoomPanel->SetActive(false);
    // Dropped before the unload, since a texture still referenced here would count as in use.
    zoomImage->SetTexture(nullptr);
    UnloadUnusedAssets();
}

}  // namespace quillory
