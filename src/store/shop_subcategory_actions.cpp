/// What a pack's tile does: opening the pack, and getting, deleting or archiving it after a question.
#include "core/constants.h"
#include "core/model/archived_packs.h"
#include "core/model/pack.h"
#include "core/popup_controller.h"
#include "core/sound_fx_manager.h"
#include "core/utility.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "net/store_kit_handler.h"
#include "store/shop_subcategory.h"
#include "store/shop_view_controller.h"
#include "widgets/subcategory_progress.h"

namespace quillory {
namespace {

constexpr Color archivedColor = Color::Hex(0x5A5A5A);
constexpr Color originalColor = WHITE;

// The object must carry a Button component, as Require is used.
void SetUsable(const Object& button, bool usable) {
    button.Require<Button>().SetInteractable(usable);
}

}  // namespace

// Unlike the banner, the tile ignores a tap during a download without a click sound.
void ShopSubcategory::SubcategorySelected() {
    const QLSubCategoryModel& pack = *_subcategoryModel;
    if (pack.IsDownloadinginProgress || shopController->IsSliding()) return;
    PlayClick();
    // Daily free and premium packs open in the collection even without their files. An owned pack
    // whose files were deleted goes to the detail view instead.
    if (pack.IsDailyfreeImage || pack.IsPremiumPack || (isOwned && Utility::IsDownloaded(pack))) {
        shopController->OwnedSubcategorySelected(_subcategoryModel, storeElement);
    } else {
        shopController->SubcategorySelected(_subcategoryModel, storeElement);
    }
}

void ShopSubcategory::DownloadPack() {
    Ask(isDownload, QLConstants::DOWNLOAD_TITLE, QLConstants::DOWNLOAD_MESSAGE);
}

void ShopSubcategory::DeletePack() {
    Ask(isDelete, QLConstants::DELETE_TITLE, QLConstants::DELETE_MESSAGE);
}

void ShopSubcategory::ArchivePack() {
    const bool isArchived = ArchivedSubcategoriesController::ContainsSubcategory(_subcategoryModel->SubCatId);
    Ask(isArchive, QLConstants::ARCHIVE_TITLE,
        isArchived ? QLConstants::ARCHIVE_MESSAGE_NO : QLConstants::ARCHIVE_MESSAGE_YES);
}

// The action is one of the tile's three question flags, passed by reference. All three are cleared
// before it is set, so a new question replaces an unanswered one. While a flag is set,
// HasBeenActedOn keeps the tile in its row, and the popup's answer reaches the tile with the same
// pack.
void ShopSubcategory::Ask(bool& action, const char* title, const char* message) {
    PlayClick();
    ForgetQuestion();
    action = true;
    QLPopupController::Instance()->ShowTwoButtonPopup(this, message, title, QLConstants::YES_TEXT,
                                                      QLConstants::NO_TEXT);
}

void ShopSubcategory::OKButtonPressed() {
    AnswerPopup();
    // Each flag is cleared before its action runs. As Ask sets only one, a single branch is taken,
    // and a second OK with no new question does nothing.
    if (std::exchange(isDownload, false)) StartDownload();
    if (std::exchange(isDelete, false)) DeleteFiles();
    if (std::exchange(isArchive, false)) SetArchived();
}

void ShopSubcategory::CancelButtonPressed() {
    AnswerPopup();
    // With the flags cleared, the row may return the tile to the pool again, unless it is locked.
    ForgetQuestion();
}

void ShopSubcategory::StartDownload() {
    QLStoreKitHandler::Instance()->_isDownloadButton = true;
    QLStoreKitHandler::Instance()->RewardFreePack(_subcategoryModel);
    // Comes after the reward call, so that the tile shows the pack's state as that call left it,
    // including a download in progress.
    CheckIsOwnedAndDownloading();
    // Keeps the pack from being deleted while its files arrive; OnDownloadComplete makes the
    // button usable again on success.
    SetUsable(*deleteTag, false);
}

// The overlay and the slider go whatever the result. Only DOWNLOAD_COMPLETE swaps the download tag
// for the delete tag.
void ShopSubcategory::OnDownloadComplete(int isDownloadSuccess) {
    overLay->SetActive(false);
    progressSlider->Owner().SetActive(false);
    if (isDownloadSuccess != DOWNLOAD_COMPLETE) return;
    downloadTag->SetActive(false);
    deleteTag->SetActive(true);
    // The pack may have been archived during the download, and then the buttons have to stay
    // unusable.
    SetUsable(*downloadTag, !isLocked);
    SetUsable(*deleteTag, !isLocked);
}

void ShopSubcategory::DeleteFiles() {
    Utility::RemoveSubCatImagesAndThumbC(_subcategoryModel->SubCatName);
    CheckAndRemovePlayButton(*_subcategoryModel);
    // Only the files are gone: isOwned is left as it was, and the tile offers the download again.
    deleteTag->SetActive(false);
    downloadTag->SetActive(true);
}

void ShopSubcategory::CheckAndRemovePlayButton(const QLSubCategoryModel& subCatSelected) {
    QLStoreKitHandler& downloads = *QLStoreKitHandler::Instance();
    const PackPtr& last = downloads.GetDownloadedSubcatModel();
    // The bar belongs to the last downloaded pack, which may be none. It is reset only if it is
    // showing and that pack is the one deleted.
    if (last && last->SubCatName == subCatSelected.SubCatName && downloads.IsBarVisible()) {
        downloads.ResetProgressBar();
    }
}

void ShopSubcategory::SetArchived() {
    const std::string& id = _subcategoryModel->SubCatId;
    // Which way the pack moves is decided here, when the answer comes, and not from the message
    // that Ask showed.
    if (ArchivedSubcategoriesController::ContainsSubcategory(id)) {
        ArchivedSubcategoriesController::RemoveSubcategoryFromArchive(id);
        archivedText->SetText("Moved to\n\"MY PACKS\"");
    } else {
        ArchivedSubcategoriesController::AddSubcategoryToArchive(id);
        archivedText->SetText("Moved to\n\"ARCHIVE\"");
    }
    // Locking disables the archive button as well, so the tile cannot move its pack back. It also
    // keeps the tile in its row, showing where the pack went, until SetDefaultState unlocks it.
    SetLocked(true);
}

void ShopSubcategory::SetLocked(bool locked) {
    isLocked = locked;
    image->SetColor(locked ? archivedColor : originalColor);
    archivedText->Owner().SetActive(locked);
    // The tile itself is a button too, so a locked one cannot be opened either.
    for (const Ref<Object>& button : {downloadTag, deleteTag, Archive, Ref<Object>(Owner())}) {
        SetUsable(*button, !locked);
    }
}

}  // namespace quillory
