/// The download manager's older way to a pack's archives: through the storage plug-in.
#include "core/model/json.h"
#include "core/model/pack.h"
#include "net/legacy/ios_wrapper.h"
#include "net/pack_archives.h"
#include "net/store_kit_handler.h"
#include "services/device_storage_info.h"

namespace quillory {

namespace {

void Diagnose(const char* type, const std::string& source, const std::string& destination = {}) {
    QLDeviceStorageInfo::QLIOSWrapperTestEvent(type, source, destination, QLIOSWrapper::deviceType, "");
}

void HandOver(const char* event, const PackArchive& archive, const QLSubCategoryModel& pack,
              decltype(&QLIOSWrapper::DownloadImage) download) {
    const std::string source = archive.HostPath(pack), dest = pack.SubCatName + "/" + archive.temporaryName;
    Diagnose(event, source, dest);
    download(source, dest);
}

}  // namespace

QLStoreKitHandler::QLStoreKitHandler() {
    Accept("DownloadImagesComplete", &QLStoreKitHandler::DownloadImagesComplete);
    Accept("DownloadThumbsComplete", &QLStoreKitHandler::DownloadThumbsComplete);
    Accept("UpdateImageProgress", &QLStoreKitHandler::UpdateImageProgress);
    Accept("UpdateThumbProgress", &QLStoreKitHandler::UpdateThumbProgress);
    Accept("LogDownloadingError", &QLStoreKitHandler::LogDownloadingError);
}

void QLStoreKitHandler::DownloadImages(const QLSubCategoryModel& pack) {
    HandOver("Click download images", IMAGES_ARCHIVE, pack, QLIOSWrapper::DownloadImage);
}

void QLStoreKitHandler::DownloadThumbnails(const QLSubCategoryModel& pack) {
    HandOver("Click download thumbnails", THUMBNAILS_ARCHIVE, pack, QLIOSWrapper::DownloadThumbnails);
}

void QLStoreKitHandler::DownloadImagesComplete(const std::string& error) {
    EndPluginTransfer(images, "DownloadImagesComplete", error);
}

void QLStoreKitHandler::DownloadThumbsComplete(const std::string& error) {
    EndPluginTransfer(thumbnails, "DownloadThumbsComplete", error);
}

void QLStoreKitHandler::EndPluginTransfer(Transfer& transfer, const char* message, const std::string& error) {
    transfer.isDownloaded = true;
    transfer.isError = error == "true";
    Diagnose(transfer.isError ? "Error" : "Without Error", message);
}

void QLStoreKitHandler::UpdateImageProgress(const std::string& text) {
    images.progress = JsonNode(text).AsFloat();
}

void QLStoreKitHandler::UpdateThumbProgress(const std::string& text) {
    thumbnails.progress = JsonNode(text).AsFloat();
}

void QLStoreKitHandler::LogDownloadingError(const std::string& message) {
    Log("{}", message);
    QLDeviceStorageInfo::QLIOSWrapperTestEvent("Download Error", "", "", "ANDROID", message);
}

}  // namespace quillory
