/*
 * Runs both requests through one guard that turns an exception into a log line, so the caller gets
 * no sign of a failure.
 */
#include "core/share_utility.h"

#include "core/game_director.h"
#include "core/utility.h"
#include "platform/device.h"
#include "platform/outside.h"

namespace quillory::ShareUtility {
namespace {

// The callers resolve the path inside `call`, so a path that is refused is caught here too. A
// gallery call that throws sends no answer.
void CallDevice(const std::function<void(platform::Sharing&)>& call) {
    try {
        call(*platform::Device::Current().sharing);
    } catch (const std::exception& error) {
        LogError("First Crash {}", error.what());
    }
}

void AnswerLater(bool saved) {
    Director().After(0, [saved] {
        // Looked up when the callback runs, so a receiver that has gone by then is skipped.
        Object* receiver = FindObject(GALLERY_RECEIVER);
        if (receiver) receiver->SendMessage(GALLERY_ANSWER, std::string(saved ? "true" : "false"));
    });
}

}  // namespace

void SendEmailWithAttachmentAnroid(const std::string& title, const std::string& path) {
    CallDevice([&](platform::Sharing& sharing) { sharing.MailPicture(title, Utility::FullPath(path)); });
}

void SaveImageToPhotoLibraryAndroid(const std::string& path, const std::string& name) {
    CallDevice([&](platform::Sharing& sharing) {
        AnswerLater(sharing.AddToGallery(Utility::FullPath(path), name));
    });
}

}  // namespace quillory::ShareUtility
