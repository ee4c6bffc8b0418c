/// The profile panel: the player's name, avatar and statistics, and the connect to a social account.
#pragma once

#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/social_login.h"

namespace quillory {

class AdjustWidthWithText;
class QLAvatarHandler;
class QLMainMenuHudController;
class QLSettingScreenController;
class ShopViewController;

using ResponseObject = platform::SocialLogin::Answer;

/// Once true it stays true, and the connect buttons stay disabled.
bool IsSocialAccountConnected();

/// Its own object is always active; only `_container` comes and goes.
class QLProfileViewController : public Component, public IQLPopupViewDelegate {
public:
    static constexpr const char* ACTIVITY_TEMPLATE = "Activity - Loading";

    QLProfileViewController();

    Ref<Object> _container;
    /// The header is the profile button.
    Ref<Text> _name, _headerName;
    Ref<QLAvatarHandler> _avatarProfile, _avatarHeader;
    Ref<AdjustWidthWithText> _adjustText;
    Ref<Text> _completedGames, _fastestTimeToCompletePuzzle;
    /// The social-connect button.
    Ref<Button> button;
    Ref<QLSettingScreenController> settingController;
    Ref<QLMainMenuHudController> menuController;
    Ref<ShopViewController> shopView;

    void Start() override;
    void UpdateProfileDisplay();
    void UpdateStats();
    void OnCloseButtonPressed();

    void OnFacebookButtonPressed();
    void FacebookResponse(const ResponseObject& response);
    /// Stops waiting for a connect. An answer that still comes is taken as usual.
    void AbandonConnect();
    void OKButtonPressed() override;

private:
    void DismissProfilePopup();

    void BeginConnect(platform::SocialLogin& provider);
    void AdoptAccount(const ResponseObject& response);
    void SetConnectButtonsUsable(bool usable);
    void Tell(const std::string& message, const char* title);

    /// The spinner, while a connect runs.
    Ref<Object> _activity;
    bool _buttonPressed = false;
};

}  // namespace quillory
