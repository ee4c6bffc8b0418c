/*
 * Prepares the daily and premium packs for today's picture, fetches that picture and stores it on
 * the device, and picks random pictures. DownloadImage raises the blockers, notes where the result
 * belongs and starts the transfer. The network then reports through UpdateDownloadProgress and
 * ends in ImageDownloadSuccess or ImageDownloadFailed. A random picture is fetched under its own
 * number but stored under the day's, so `fortuneImageModel` must be set before names and paths are
 * worked out.
 */
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/configuration.h"
#include "core/popup_controller.h"
#include "core/sound_fx_manager.h"
#include "core/utility.h"
#include "menus/collection/collection_menu.h"
#include "menus/collection/image_cell.h"
#include "menus/collection/pack_pictures.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "net/network_controller.h"
#include "net/picture_fetch.h"
#include "net/store_kit_handler.h"

namespace quillory {

namespace {

std::string FullPicturesFolder(const QLSubCategoryModel& pack) {
    return pack.SubCatName + "/" + QLConstants::ACTUAL_IMAGE;
}

void ReportFailure(QLMyCollectionMenu& menu, const char* message) {
    QLPopupController::Instance()->ShowSingleButtonPopup(menu, message, QLConstants::OH_NO_TITLE,
                                                         QLConstants::OK_TEXT);
}

}  // namespace

// On day 17 the name to fetch is that of picture 17, or of picture 42 if that one was chosen at
// random. Either way HasTodaysPicture looks for the file of day 17. After a change of date a file
// of that name does not count, and the picture is offered again.
void QLMyCollectionMenu::PrepareDailyPack() {
    CheckAndShowFortuneButton();
    freeImageName = PictureFileName(fortuneImageModel ? fortuneImageModel->GetImageId() : Director().day);
    if (!Director().isDateChanged && HasTodaysPicture()) return;
    _downloadButton->SetActive(true);
    zoomButton->SetActive(false);
    ForgetEarlierDays();
}

// Without a picture for today there is nothing to zoom or replace, so the stored files and games
// stay. The download button stays off, as PreparePack left it.
void QLMyCollectionMenu::PreparePremiumPack() {
    const PicturePtr today = TodaysPremiumPicture(*_currentSubcategory);
    freeImageName = today ? PictureFileName(today->GetImageId()) : "";
    if (today && HasTodaysPicture()) return;
    zoomButton->SetActive(false);
    if (today) ForgetEarlierDays();
}

void QLMyCollectionMenu::ForgetEarlierDays() {
    // Without the server's date every picture looks missing, and today's games would go too.
    if (!Director().isServerTimeFetched) return;
    Utility::RemoveAllFileWithPrefix(_currentSubcategory->SubCatName);
    Director().RemoveSubcategoryFromGameState(_currentSubcategory->SubCatName);
}

// With day 17 and a random picture 42 this gives 17; without a random picture, 42 stays 42.
int QLMyCollectionMenu::StoredNumber(int imageId) const {
    return fortuneImageModel ? Director().day : imageId;
}

std::string QLMyCollectionMenu::TodaysPicturePath() const {
    const std::string name = fortuneImageModel ? PictureFileName(Director().day) : freeImageName;
    return FullPicturesFolder(*_currentSubcategory) + "/" + name;
}

bool QLMyCollectionMenu::HasTodaysPicture() const {
    return Utility::IsPicturePresent(TodaysPicturePath());
}

// The cell is kept so that ImageDownloadSuccess can open its difficulty popup. If the tapped
// picture is not the one on offer, it becomes the random picture before DownloadImage runs,
// because the path to save to depends on that.
void QLMyCollectionMenu::DownloadFreeImageOnCellClick(QLImageCellScript& cell) {
    FreeImageCell = cell;
    // The in-progress tab also lists a random picture that was begun today.
    const std::string tapped = PictureFileName(cell.ImageId);
    if (tapped != freeImageName && _currentSubcategory->IsDailyfreeImage && inProgressTab) {
        fortuneImageModel = cell._imageModel;
        freeImageName = tapped;
    }
    DownloadImage();
}

void QLMyCollectionMenu::DownloadFreeImageOnCButtonClick() {
    PlayClick();
    // With no cell to return to, a finished download opens no difficulty popup.
    FreeImageCell = nullptr;
    DownloadImage();
}

void QLMyCollectionMenu::DownloadImage() {
    // The blockers go up before the connection is checked, so they also stand behind the failure
    // message. DismissPopup takes them down once it is answered.
    ShowDownloadBlockers(true);
    if (!Director().Network()->isConnected) return ReportFailure(*this, QLConstants::NO_INTERNET_CONNECTION);

    // Pack and path are fixed now, because `_currentSubcategory` and the random picture may change
    // before the transfer ends.
    download = {_currentSubcategory, TodaysPicturePath()};
    SetDownloading(true);
    // This must follow SetDownloading, as progress is ignored while the bar is inactive.
    UpdateDownloadProgress(0);
    DisableCollectionScroll();
    const std::string path = _currentSubcategory->DirectoryURL +
                             (Utility::IsHDDevice() ? "/images-hd/" : "/images/") + freeImageName;
    Director().Network()->DownloadDailyFreeImage(path, this);
    Log("~~~Download {}", path);
}

void QLMyCollectionMenu::ShowDownloadBlockers(bool shown) {
    _background->SetActive(shown);
    QLStoreKitHandler::Instance()->SetDownloadBlocker(shown);
}

// Turning off the director's back button makes Update ignore the key until the transfer has ended.
void QLMyCollectionMenu::SetDownloading(bool downloading) {
    Director().isBackButtonEnabled = !downloading;
    menuHud->isAnimComplete = !downloading;
    _progressBar->SetActive(downloading);
}

void QLMyCollectionMenu::UpdateDownloadProgress(float fraction) {
    if (_progressBar->ActiveSelf()) ShowDownloadProgress(fraction);
}

void QLMyCollectionMenu::ShowDownloadProgress(float fraction) {
    _progressSlider->SetValue(fraction);
    // The cast cuts the fraction off: a slider value of 0.456 reads 45%.
    _progressText->SetText(fmt::format("{}%", static_cast<int>(_progressSlider->Value() * 100)));
}

// The pack's folder of full pictures is emptied before the new one is saved. A save that fails is
// reported like a failed transfer, and then the date is not marked as handled.
void QLMyCollectionMenu::ImageDownloadSuccess(const FetchedPicture& picture) {
    Utility::RemoveAllFileInDirectory(FullPicturesFolder(*download.pack));
    if (!picture.SaveAs(download.path)) return ImageDownloadFailed();
    if (download.pack->IsDailyfreeImage) Director().DetIsDateChangedAfterDownloadingImage();
    SetDownloading(false);
    ShowDownloadBlockers(false);
    EnableCollectionScroll();
    // The picture is stored by now. If the player has left or opened another pack, the buttons on
    // screen belong to something else and must not be touched.
    if (!isCollectionMenu || download.pack != _currentSubcategory) return;

    CheckAndShowFortuneButton();
    _downloadButton->SetActive(false);
    // For a premium pack the zoom depends on the centred picture, and AdjustPremiumZoom decides
    // it.
    if (download.pack->IsDailyfreeImage) zoomButton->SetActive(true);
    if (FreeImageCell) FreeImageCell->ShowDifficultyPopup(download.pack, FreeImageCell->ImageId);
}

// The bar goes at once, but the blockers and the frozen strip stay until the message is answered,
// which leads to DismissPopup.
void QLMyCollectionMenu::ImageDownloadFailed() {
    SetDownloading(false);
    ReportFailure(*this, QLConstants::DAILY_FREE_DOWNLOAD_FAILED);
}

// This only ever turns the button on. PreparePack and OnSubcategorySelectedUpdateImages turn it
// off beforehand.
void QLMyCollectionMenu::CheckAndShowFortuneButton() {
    if (QLConfigurationModel::featureRandomPuzzleForAdEnabled &&
        Director().IsFeatureRandomForAdForCurrentUserEnabled()) {
        randomPuzzleButton->SetActive(true);
    }
}

// Goes to OpenPack directly, because OnSubcategorySelectedUpdateImages would forget the random
// picture just chosen. If there is no pack, or it has no pictures, only the click is heard.
void QLMyCollectionMenu::FortuneSubcategoryImage() {
    PlayClick();
    const PackPtr pack = Director().MetaDataModel->GetRandomFreeSubcategory();
    if (!pack || pack->GetImageModels().empty()) return;
    Log("~~~ Our subcategory {}", pack->DirectoryURL);
    const PictureList& pictures = pack->GetImageModels();
    fortuneImageModel = pictures[RandomRange(0, static_cast<int>(pictures.size()))];
    Log("~~~ Random image {}", fortuneImageModel->GetImageId());
    // The button also shows after a premium download, when no daily pack may have been opened.
    if (!basicFreeCategory) basicFreeCategory = pack;
    HidePremiumUI();
    OpenPack(pack, true);
}

}  // namespace quillory
