/// The download manager's older way to a pack's archives: through the storage plug-in.
#include "core/model/json.h"
#include "core/model/pack.h"
#include "net/legacy/ios_wrapper.h"
#include "net/pack_archives.h"
#include "net/store_kit_handler.h"
#include "services/device_storage_info.h"

namespace quillory {

namespace {

// Every diagnostic event of the download manager's calls and completions goes through here, with
// an empty destination where there is none.
void Diagnose(const char* type, const std::string& source, const std::string& destination = {}) {
    QLDeviceStorageInfo::QLIOSWrapperTestEvent(type, source, destination, QLIOSWrapper::deviceType, "");
}

void DiagnoseEnd(const char* message, bool isError) {
    Diagnose(isError ? "Error" : "Without Error", message);
}

// Takes either of the wrapper's two download functions, which therefore must keep the same
// signature.
void HandOver(const char* event, const PackArchive& archive, const QLSubCategoryModel& pack,
              decltype(&QLIOSWrapper::DownloadImage) download) {
    // For a pack named "Cats" the images go to "Cats/temp.zip" and the thumbnails to
    // "Cats/temp1.zip". The path is relative to the data folder, and the names differ so that both
    // archives can wait there together.
    const std::string source = archive.HostPath(pack), dest = pack.SubCatName + "/" + archive.temporaryName;
    Diagnose(event, source, dest);
    download(source, dest);
}

}  // namespace

// These names are the ones that the storage plug-in sends as plain strings, so a name has to
// change on both sides at once.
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

// The flag of the download means that it has ended, not that it succeeded: it is set on failure
// too, and the error flag tells the two apart. Only the exact text "true" counts as an error.
void QLStoreKitHandler::DownloadImagesComplete(const std::string& error) {
    _isImagesDownloaded = true;
    _isImagesError = error == "true";
    DiagnoseEnd("DownloadImagesComplete", _isImagesError);
}

void QLStoreKitHandler::DownloadThumbsComplete(const std::string& error) {
    _isThumbsDownloaded = true;
    _isThumbnailsError = error == "true";
    DiagnoseEnd("DownloadThumbsComplete", _isThumbnailsError);
}

// The progress comes as the text of a number, such as "0.5", which is read as a JSON value.
void QLStoreKitHandler::UpdateImageProgress(const std::string& text) {
    imageDownloadProgress = JsonNode(text).AsFloat();
}

void QLStoreKitHandler::UpdateThumbProgress(const std::string& text) {
    thumbnailDownloadProgress = JsonNode(text).AsFloat();
}

// Only records the text; the error flags are set by the completion message that follows it.
void QLStoreKitHandler::LogDownloadingError(const std::string& message) {
    Log("{}", message);
    QLDeviceStorageInfo::QLIOSWrapperTestEvent("Download Error", "", "", "ANDROID", message);
}

}  // namespace quillory
