/// The download bar, its buttons, and the two popups that it raises.
#include "core/constants.h"
#include "core/popup_controller.h"
#include "core/sound_fx_manager.h"
#include "core/utility.h"
#include "net/store_kit_handler.h"
#include "platform/device.h"

namespace quillory {

using namespace QLConstants;

namespace {

// Where the anchor is parked while the bar's camera is off; SetCameraState puts it back at 0 when
// the camera goes on.
constexpr float HIDDEN_Y = -200;

}  // namespace

bool QLStoreKitHandler::IsBarVisible() const {
    return _camera->ActiveSelf();
}

// IsBarVisible reads the camera alone, so the camera and the anchor have to change together here.
void QLStoreKitHandler::SetCameraState(bool state) {
    _camera->SetActive(state);
    anchor->SetAnchoredPosition({anchor->AnchoredPosition().x, state ? 0 : HIDDEN_Y});
}

void QLStoreKitHandler::UpdateProgress() {
    // packCount is the batch's size and downloadCount the number of the running pack, which a
    // reset puts at 1. Number 3 of 3 still reads as downloading; 4 against 3 reads as complete.
    _downloadText->SetText(packCount < downloadCount ? "Download Complete" : GetDownloadMessage());
}

std::string QLStoreKitHandler::GetDownloadMessage() const {
    return fmt::format("Downloading... {} of {}", downloadCount, packCount);
}

void QLStoreKitHandler::FollowPackOnSlider() {
    if (IsBarVisible() && !downloadQueue.empty()) progressSlider->StartProgress(subCatModel, this);
}

void QLStoreKitHandler::SetDownloadBlocker(bool isActive) {
    if (IsBarVisible()) _downloadBlocker->SetActive(isActive);
}

void QLStoreKitHandler::HideProgressBarOnSceneChange() {
    if (IsBarVisible()) SetCameraState(false);
}

void QLStoreKitHandler::ShowProgressBarOnSceneChange() {
    if (!isDownloadingPack) return;
    // The pack that Play offers may have been deleted while the bar was out of sight.
    if (downloadQueue.empty() && !Utility::IsDownloaded(*downloadedSubcatModel)) return ResetProgressBar();
    SetCameraState(true);
    _downloadBlocker->SetActive(false);
    // The slider stopped following when it was hidden.
    FollowPackOnSlider();
}

void QLStoreKitHandler::ResetProgressBar() {
    // A batch with packs still to come keeps its bar: of 3 packs, number 2 returns here and number
    // 4 goes on to the reset.
    if (packCount >= downloadCount) return;
    isDownloadingPack = false;
    progressBar->SetActive(false);
    SetCameraState(false);
    // The popup that raised it cannot lower it on a hidden bar, and the next batch would find its buttons
    // dead.
    _downloadBlocker->SetActive(false);
    platform::Device::Current().KeepAwake(false);
    playButton->SetActive(false);
    retryButton->SetActive(false);
    // 0 against 1 counts as a finished batch, so a repeated reset is not turned away above.
    packCount = 0;
    downloadCount = 1;
    _downloadText->SetText("");
}

void QLStoreKitHandler::SubcategorySelected(const PackPtr& pack) {
    if (!IsBarVisible() || pack != downloadedSubcatModel) return;
    // Hidden here as well, because ResetProgressBar returns early while further packs are to come.
    playButton->SetActive(false);
    ResetProgressBar();
}

void QLStoreKitHandler::PlayButtonClicked() {
    PlayClick();
    ResetProgressBar();
    Screens().OpenInCollection(downloadedSubcatModel);
    playButton->SetActive(false);
}

void QLStoreKitHandler::CancelButtonClicked() {
    PlayClick();
    // Set before the player answers: OKButtonPressed goes on to abort because of it, and
    // CancelButtonPressed takes it back.
    cancelDownloading = isAskingToCancel = true;
    Screens().ShowPopupBackdrop(true);
    Screens().FreezeCollection(true);
    QLPopupController::Instance()->ShowTwoButtonPopup(this, CANCEL_DOWNLOADING, ALERT_TITLE, YES_TEXT,
                                                      NO_TEXT);
}

void QLStoreKitHandler::ShowDiskFullPopup() {
    Screens().ShowPopupBackdrop(true);
    QLPopupController::Instance()->ShowSingleButtonPopup(this, DISK_FULL_ERROR, OH_NO_TITLE, OK_TEXT);
}

void QLStoreKitHandler::OKButtonPressed() {
    ClosePopup();
    // The disk-full popup is answered here too; with no cancellation pending, closing it is all
    // there is to do.
    if (!cancelDownloading) return;
    AbortAttempt();
    StopDownloading();
}

void QLStoreKitHandler::CancelButtonPressed() {
    ClosePopup();
    // Cleared after ClosePopup, which reads it: the shop's buttons are not enabled when the player
    // lets the download go on.
    cancelDownloading = false;
}

void QLStoreKitHandler::ClosePopup() {
    Screens().ShowPopupBackdrop(false);
    AnswerPopup();
    // Undoes the freeze of CancelButtonClicked; the disk-full popup froze nothing, so its answer
    // leaves the collection alone.
    if (std::exchange(isAskingToCancel, false)) Screens().FreezeCollection(false);
    if (!cancelDownloading) Screens().EnableShopButtons();
}

}  // namespace quillory
