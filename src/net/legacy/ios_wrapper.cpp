#include "net/legacy/ios_wrapper.h"

#include "net/legacy/storage_plugin.h"
#include "services/device_storage_info.h"

namespace quillory::QLIOSWrapper {

namespace {

void Diagnose(const char* operation, const std::string& source = {}, const std::string& dest = {},
              const std::string& info = {}) {
    QLDeviceStorageInfo::QLIOSWrapperTestEvent(operation, source, dest, deviceType, info);
}

template <class... Texts>
void CallPlugin(const char* operation, void (StoragePlugin::*method)(const Texts&...),
                const Texts&... texts) {
    try {
        (*StoragePlugin::Instance().*method)(texts...);
    } catch (const std::exception& failure) {
        LogError("{} Crash {}", operation, failure.what());
        Diagnose(operation, {}, {}, failure.what());
    }
}

/// Also logs them.
std::string StorageFacts(const char* operation) {
    std::string facts = fmt::format("{} {} {}", QLDeviceStorageInfo::GetFreeSpaceAndroid(),
                                    QLDeviceStorageInfo::GetExternalStorageState(), deviceType);
    Log("~~~  {} {}", operation, facts);
    return facts;
}

}  // namespace

void InitAmazonSDK(const std::string& secret, const std::string& access, const std::string& bucket) {
    Diagnose("InitAmazonSDK");
    CallPlugin("InitAmazonSDK", &StoragePlugin::initializeAmazonSDK, secret, access, bucket);
}

void DownloadImage(const std::string& source, const std::string& dest) {
    Diagnose("DownloadImage", source, dest, StorageFacts("DownloadImage"));
    CallPlugin("DownloadImage", &StoragePlugin::DownloadImage, source, dest);
}

void DownloadThumbnails(const std::string& source, const std::string& dest) {
    StorageFacts("DownloadThumbnails");
    CallPlugin("DownloadThumbnails", &StoragePlugin::DownloadThumbnails, source, dest);
}

void CancelDownloading() {
    Diagnose("CancelDownloading");
}

void OnPauseGame() {
    Diagnose("OnPauseGame");
}

void OnResumeGame() {
    Diagnose("OnResumeGame");
}

}  // namespace quillory::QLIOSWrapper
