/*
 * Fetches objects of the bucket that initializeAmazonSDK has set straight into files, and tells
 * the store kit handler how it goes. Each download is a task that sends progress messages while
 * the transfer runs, then an error text if it failed, and a completion message at the end.
 */
#include "net/legacy/storage_plugin.h"

#include <stdexcept>

#include "core/utility.h"
#include "engine/web_request.h"
#include "net/pack_archives.h"
#include "net/store_kit_handler.h"
#include "platform/bitmap.h"

namespace quillory {

namespace {

constexpr double REPORT_SECONDS = 0.1;

// With no handler alive the message is dropped, and the download goes on.
void Report(const char* message, const std::string& argument) {
    if (const auto manager = QLStoreKitHandler::Instance()) manager->Owner().SendMessage(message, argument);
}

}  // namespace

void StoragePlugin::initializeAmazonSDK(const std::string& secret, const std::string& access,
                                        const std::string& bucketName) {
    // Thrown before the assignment, so an earlier bucket stays in use.
    if (bucketName.empty()) throw std::runtime_error("No bucket is named: set BUCKET");
    bucket = StorageBucket{.name = bucketName, .accessKeyId = access, .secretKey = secret};
}

void StoragePlugin::DownloadImage(const std::string& source, const std::string& dest) {
    // The request is built before the task starts, so what RequestFor throws reaches the caller.
    StartTask(Download(RequestFor(source, dest), "UpdateImageProgress", "DownloadImagesComplete"));
}

void StoragePlugin::DownloadThumbnails(const std::string& source, const std::string& dest) {
    StartTask(Download(RequestFor(source, dest), "UpdateThumbProgress", "DownloadThumbsComplete"));
}

platform::HttpRequest StoragePlugin::RequestFor(const std::string& source, const std::string& dest) const {
    if (!bucket) throw std::runtime_error("The storage plug-in is not initialised");
    platform::HttpRequest request = bucket->Request(source);
    request.saveAs = Utility::FullPath(dest);
    // What it fetches are a pack's archives, within the same limits as the download manager's own.
    request.maxBytes = platform::MAX_PACK_BYTES;
    request.spareBytes = PACK_SPARE_BYTES;
    return request;
}

Task StoragePlugin::Download(platform::HttpRequest request, const char* progressMessage,
                             const char* completeMessage) {
    const WebRequest transfer(std::move(request));
    while (!transfer->Done()) {
        // The wait comes before the report, so a transfer that ends meanwhile still has its last
        // progress sent.
        co_await Seconds(REPORT_SECONDS);
        Report(progressMessage, fmt::format("{}", transfer->Progress()));
    }
    const bool failed = !transfer->Error().empty();
    if (failed) Report("LogDownloadingError", transfer->Error());
    // The argument says whether the download failed: "true" is a failure.
    Report(completeMessage, failed ? "true" : "false");
}

}  // namespace quillory
