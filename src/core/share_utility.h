/// Hands a picture of the data folder to the mail client or the gallery. A failure is only logged.
#pragma once

#include <string>

namespace quillory::ShareUtility {

/// The object of this name is sent the message with "true" or "false", a frame after a gallery call.
inline constexpr const char* GALLERY_RECEIVER = "Share Buttons";
inline constexpr const char* GALLERY_ANSWER = "HandleOnImageSave";

void SendEmailWithAttachmentAnroid(const std::string& title, const std::string& path);
/// `name` becomes one plain file name, and never replaces a different picture.
void SaveImageToPhotoLibraryAndroid(const std::string& path, const std::string& name);

// This platform composes no mail of its own, so these do nothing.
inline void SendEmail(const std::string& /*title*/, const std::string& /*message*/,
                      const std::string& /*recipient*/) {}
inline void SendEmailWithAttachment(const std::string& /*title*/, const std::string& /*message*/,
                                    const std::string& /*recipient*/, const std::string& /*bytes*/) {}

}  // namespace quillory::ShareUtility
