/// The bridge to the storage plug-in. Calls leave diagnostics events, and a failure of the plug-in is
/// reported there instead of reaching the caller.
#pragma once

#include <string>

namespace quillory::QLIOSWrapper {

inline constexpr const char* deviceType = "GOOGLE";

void InitAmazonSDK(const std::string& secret, const std::string& access, const std::string& bucket);
/// `source` is a key of the bucket, and `dest` a file in the data folder.
void DownloadImage(const std::string& source, const std::string& dest);
void DownloadThumbnails(const std::string& source, const std::string& dest);

// These leave their event and do nothing else.
void CancelDownloading();
void OnPauseGame();
void OnResumeGame();

}  // namespace quillory::QLIOSWrapper
