/*
 * Drives the completion screen's buttons: two icons that slide out and back, mailing the picture,
 * and saving it to the gallery. A save goes from downClick through the permission check to
 * ShareUtility, and its result arrives later as a GALLERY_ANSWER message in HandleOnImageSave.
 * Each popup shown on the way disables the panel until it is answered.
 */
#include "puzzle_screens/menu_buttons_completion_screen.h"

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/pack.h"
#include "core/popup_controller.h"
#include "core/share_utility.h"
#include "core/sound_fx_manager.h"
#include "engine/ui/canvas.h"
#include "platform/device.h"
#include "platform/outside.h"
#include "platform/unicode.h"

namespace quillory {
namespace {

using namespace QLConstants;
using Permission = platform::Sharing::Permission;

constexpr const char* STORAGE_PERMISSION = "android.permission.WRITE_EXTERNAL_STORAGE";

// The system prompt appears only when the state is ShouldAsk; a permission already granted or
// denied is returned without asking.
Permission AskForStorage() {
    platform::Sharing& sharing = *platform::Device::Current().sharing;
    const Permission known = sharing.CheckPermission(STORAGE_PERMISSION);
    return known == Permission::ShouldAsk ? sharing.RequestPermission(STORAGE_PERMISSION) : known;
}

// The parts are joined without a separator: subcategory "Cats" and puzzle "12" give "Cats12.jpg".
std::string GalleryName() {
    return Director().currentSubcategory->SubCatName + Director().currentPuzzleID + ".jpg";
}

}  // namespace

MenuButtonsCompletionScreen::MenuButtonsCompletionScreen() {
    Accept(ShareUtility::GALLERY_ANSWER, &MenuButtonsCompletionScreen::HandleOnImageSave);
}

void MenuButtonsCompletionScreen::OnEnable() {
    backAnim = alreadyImageSaved = false;
    for (const auto& icon : {icon1, icon2}) {
        icon->SetActive(false);
        // Both icons start hidden at the height of icon4, their folded place, which matches
        // backAnim being false.
        icon->SetLocalY(icon4->LocalPosition().y);
    }
}

void MenuButtonsCompletionScreen::OnClick() {
    PlayClick();
    MoveIcon(*icon1, icon1position, time1);
    MoveIcon(*icon2, icon2position, time2);
    // Flipped only after both moves, because MoveIcon reads it to choose the direction: false
    // slides the icons out, true slides them back to icon4.
    backAnim = !backAnim;
}

void MenuButtonsCompletionScreen::MoveIcon(Object& icon, float outY, float seconds) {
    icon.SetActive(true);
    Tween(icon)
        .MoveY(backAnim ? icon4->LocalPosition().y : outY, seconds)
        .Ease(backAnim ? easeTypeClose : easeTypeOpen);
}

void MenuButtonsCompletionScreen::emailClick() {
    PlayClick();
    ShareUtility::SendEmailWithAttachmentAnroid(GAME_TITLE, Director().puzzleImagePath);
}

void MenuButtonsCompletionScreen::downClick() {
    PlayClick();
    // Set by a successful save and cleared in OnEnable, so the picture is saved once per showing
    // of the screen.
    if (alreadyImageSaved) return ShowPopup(PHOTO_LIBRARY_ALREADY_EXIST, ALERT_TITLE);
    const Permission permission = AskForStorage();
    // Any answer other than Denied or Granted ends the tap without a popup, and the player can tap
    // again.
    if (permission == Permission::Denied) {
        ShowPopup(PHOTO_LIBRARY_FAILED, ALERT_TITLE);
    } else if (permission == Permission::Granted) {
        ShareUtility::SaveImageToPhotoLibraryAndroid(Director().puzzleImagePath, GalleryName());
    }
}

void MenuButtonsCompletionScreen::HandleOnImageSave(const std::string& status) {
    // Lowering the case lets "True" and "true" count alike. Any other text is ignored and shows no
    // popup.
    const std::string answer = platform::ToLower(status);
    if (answer == "true") {
        alreadyImageSaved = true;
        ShowPopup(PHOTO_LIBRARY_SUCCESS, HURRAY_TITLE);
    } else if (answer == "false") {
        ShowPopup(PHOTO_LIBRARY_FAILED, ALERT_TITLE);
    }
}

void MenuButtonsCompletionScreen::ShowPopup(const char* message, const char* title) {
    QLPopupController::Instance()->ShowSingleButtonPopup(this, message, title, OK_TEXT, /*isOptional=*/true);
    _photoLibPopup = true;
    // OKButtonPressed and CancelButtonPressed must both undo this, or the panel's buttons would
    // stay dead once the popup has gone.
    SetPanelInteractive(false);
}

void MenuButtonsCompletionScreen::OKButtonPressed() {
    if (_photoLibPopup) QLPopupController::Instance()->PopupComplete();
    SetPanelInteractive(true);
}

void MenuButtonsCompletionScreen::CancelButtonPressed() {
    _photoLibPopup = false;
    AnswerPopup();
    SetPanelInteractive(true);
}

void MenuButtonsCompletionScreen::SetPanelInteractive(bool on) {
    // Takes the canvas group found by searching up from this object, so the whole group is
    // switched and not just these buttons.
    const Ref<CanvasGroup> panel = Owner().GetInParents<CanvasGroup>();
    panel->interactable = on;
}

}  // namespace quillory
