/// Downloads a pack's archives from cloud storage, and reports to the download manager by messages.
#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"
#include "net/legacy/storage_bucket.h"

namespace quillory {

class StoragePlugin : public Singleton<StoragePlugin> {
public:
    static constexpr const char* NAME = "StoragePlugin";

    void initializeAmazonSDK(const std::string& secret, const std::string& access,
                             const std::string& bucketName);

    // `source` is a key of the bucket, and `dest` a file in the data folder. Both throw before the plug-in is
    // initialised, and for a file outside that folder.
    void DownloadImage(const std::string& source, const std::string& dest);
    void DownloadThumbnails(const std::string& source, const std::string& dest);

private:
    platform::HttpRequest RequestFor(const std::string& source, const std::string& dest) const;
    Task Download(platform::HttpRequest request, const char* progressMessage, const char* completeMessage);

    std::optional<StorageBucket> bucket;
};

}  // namespace quillory
