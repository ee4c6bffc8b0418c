/*
 * Opens a mail to support with the player's and the device's details already in it. Particulars
 * builds the text once for both routes, and the caller chooses the line breaks: CR LF for a mail
 * link, HTML for ShareUtility.
 */
#include "core/constants.h"
#include "core/game_director.h"
#include "core/links.h"
#include "core/model/user.h"
#include "core/share_utility.h"
#include "core/utility.h"
#include "platform/device.h"

namespace quillory::Utility {

namespace {

/// What support needs to know of the player and their device.
std::string Particulars(std::string_view lineBreak, std::string_view beforeUsername) {
    const auto& device = platform::Device::Current();
    const UserPtr& user = Director().UserModel;
    // The numbers pick arguments by position: {0} and {1} are the two separators, {2} is the
    // opening text, and {3} onwards are the details. A new argument belongs at the end, or the
    // later numbers shift.
    return fmt::format(
        "{2}{0}{0}OS Version: {3}{0}Device ID: {4}{1}Username: {5}{0}Device Type: {6} {7}{0}Version: {8}",
        lineBreak, beforeUsername, QLConstants::EMAIL_BODY, device.operatingSystem, user ? user->Id : "",
        user ? user->UserName : "", *GameDirector::DEVICE_TYPE, device.model, QLConstants::QL_VERSION);
}

}  // namespace

void ShowContactUS() {
    const std::string subject = std::string(QLConstants::GAME_TITLE) + " Feedback";
    if (*GameDirector::DEVICE_TYPE == "Android" || *GameDirector::DEVICE_TYPE == "Amazon") {
        // A mail link wants its line breaks as CR LF.
        OpenLink(fmt::format("mailto:{}?subject={}&body={}", QLConstants::SUPPORT_EMAIL(),
                             MyEscapeURL(subject), MyEscapeURL(Particulars("\r\n", "\r\n"))));
    } else {
        // The body is passed on as HTML without MyEscapeURL, since it is not part of a link here.
        ShareUtility::SendEmail(subject, "<hr/><p>" + Particulars("<br/>", "\n") + "<p/>",
                                QLConstants::SUPPORT_EMAIL());
    }
}

}  // namespace quillory::Utility
