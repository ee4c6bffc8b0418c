/*
 * Takes the player through connecting a social account, from the button press to the stored
 * result. A press disables the connect buttons here and in the settings, then BeginConnect shows a
 * spinner and waits for the provider's answer. FacebookResponse ends the wait, adopts the account
 * on success and tells the player the outcome. The buttons come back through AbandonConnect or
 * OKButtonPressed, as long as no account is connected.
 */
#include "core/analytics.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/user.h"
#include "core/popup_controller.h"
#include "core/sound_fx_manager.h"
#include "menus/hub/profile_view_controller.h"
#include "menus/hub/setting_screen_controller.h"
#include "menus/menu_neighbours.h"
#include "net/network_controller.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace quillory {

bool IsSocialAccountConnected() {
    return platform::Prefs().GetInt(QLConstants::FACEBOOK_LOGIN) == 1;
}

void QLProfileViewController::OnFacebookButtonPressed() {
    platform::SocialLogin* provider = platform::SocialLogin::Current();
    if (!provider) return;
    PlayClick();
    SetConnectButtonsUsable(false);
    if (!Director().Network()->isConnected) {
        // Offline, the buttons stay disabled until the player confirms this message, when
        // OKButtonPressed enables them again.
        Tell(QLConstants::NO_INTERNET_CONNECTION, QLConstants::OH_NO_TITLE);
    } else if (!_buttonPressed) {
        BeginConnect(*provider);
    }
}

void QLProfileViewController::BeginConnect(platform::SocialLogin& provider) {
    _buttonPressed = true;
    _activity = Instantiate(ACTIVITY_TEMPLATE);
    Director().IsFacebookConnect = true;
    QLAnalytics::FacebookConnectEvent();
    // The answer may come after this component is gone, so the reference is checked before use.
    provider.Connect([self = Ref<QLProfileViewController>(this)](const ResponseObject& response) {
        if (self) self->FacebookResponse(response);
    });
}

void QLProfileViewController::FacebookResponse(const ResponseObject& response) {
    AbandonConnect();
    // An answer without a message ends the wait silently, and no account is adopted even if it
    // carries no error.
    if (response.message.empty()) return;
    if (!response.error) AdoptAccount(response);
    Tell(response.message, response.error ? QLConstants::OH_NO_TITLE : QLConstants::HURRAY_TITLE);
}

void QLProfileViewController::AbandonConnect() {
    // Does nothing unless a connect is under way, so both the hub and a late answer may call it
    // freely.
    if (!std::exchange(_buttonPressed, false)) return;
    if (_activity) _activity->Destroy();
    Director().IsFacebookConnect = false;
    SetConnectButtonsUsable(!IsSocialAccountConnected());
}

void QLProfileViewController::AdoptAccount(const ResponseObject& response) {
    // Stored before UpdateProfileDisplay below, which reads it through IsSocialAccountConnected to
    // keep the button disabled.
    platform::Prefs().SetInt(QLConstants::FACEBOOK_LOGIN, 1);
    SetConnectButtonsUsable(false);
    if (const UserPtr& player = Director().UserModel) {
        player->FacebookId = response.accountId;
        player->FBProfilePhoto = response.photoUrl;
    }
    UpdateProfileDisplay();
    NeighboursOfMenus().ReloadStoreIfShown(*this);
}

void QLProfileViewController::OKButtonPressed() {
    if (!IsSocialAccountConnected()) SetConnectButtonsUsable(true);
    AnswerPopup();
}

void QLProfileViewController::SetConnectButtonsUsable(bool usable) {
    button->SetInteractable(usable);
    settingController->SetActiveFBButton(usable);
}

void QLProfileViewController::Tell(const std::string& message, const char* title) {
    QLPopupController::Instance()->ShowSingleButtonPopup(this, message, title, QLConstants::OK_TEXT);
}

}  // namespace quillory
