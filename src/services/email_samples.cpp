/*
 * Composes mails through ShareUtility, each from a Start that puts the work off by a hundredth of
 * a second. The feedback mail gathers its details at the moment of sending, and the other reads
 * the current puzzle's picture and attaches it as a PNG.
 */
#include "services/email_samples.h"

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/user.h"
#include "core/share_utility.h"
#include "core/utility.h"
#include "platform/device.h"

namespace quillory {
namespace {

constexpr float SEND_DELAY_SECONDS = 0.01f;

}  // namespace

void EmailSimple::Start() {
    Invoke(&EmailSimple::Send, SEND_DELAY_SECONDS);
}

void EmailSimple::Send() {
    // There may be no user yet; the mail then goes out with an empty device ID.
    const UserPtr& user = Director().UserModel;
    const std::string body = fmt::format("<p>OS Version: {}<br>Device ID: {}<br>Device Type: {}</p>",
                                         platform::Device::Current().operatingSystem, user ? user->Id : "",
                                         *GameDirector::DEVICE_TYPE);
    ShareUtility::SendEmail("Quillory Feedback", body, QLConstants::SUPPORT_EMAIL());
}

void EmailWithAttachment::Start() {
    Invoke(&EmailWithAttachment::Send, SEND_DELAY_SECONDS);
}

void EmailWithAttachment::Send() {
    const platform::Bitmap picture = Utility::RetriveReadableTexture(Director().puzzleImagePath);
    ShareUtility::SendEmailWithAttachment("Quillory", "", "", platform::EncodePng(picture));
}

}  // namespace quillory
