#include "core/constants.h"
#include "core/game_director.h"
#include "core/links.h"
#include "core/model/user.h"
#include "core/utility.h"
#include "platform/device.h"

namespace quillory::Utility {

namespace {

/// A mail link wants its line breaks as CR LF.
std::string SupportMailBody() {
    const auto& device = platform::Device::Current();
    const UserPtr& user = Director().UserModel;
    return fmt::format(
        "{}\r\n\r\nOS Version: {}\r\nDevice ID: {}\r\nUsername: {}\r\nDevice Type: {} {}\r\nVersion: {}",
        QLConstants::EMAIL_BODY, device.operatingSystem, user ? user->Id : "", user ? user->UserName : "",
        *GameDirector::DEVICE_TYPE, device.model, QLConstants::QL_VERSION);
}

}  // namespace

void ShowContactUS() {
    // No other kind of device has a way to send the mail.
    if (*GameDirector::DEVICE_TYPE != "Android" && *GameDirector::DEVICE_TYPE != "Amazon") return;
    const std::string subject = std::string(QLConstants::GAME_TITLE) + " Feedback";
    OpenLink(fmt::format("mailto:{}?subject={}&body={}", QLConstants::SUPPORT_EMAIL(), MyEscapeURL(subject),
                         MyEscapeURL(SupportMailBody())));
}

}  // namespace quillory::Utility
