/// A bucket of the cloud storage that packs came from before the content host.
#pragma once

#include <string>

#include "platform/archive.h"
#include "platform/http.h"

namespace quillory {

struct StorageBucket {
    std::string name, accessKeyId, secretKey;

    /// The one that holds the packs.
    static StorageBucket OfPacks();

    /// A signed GET of one object, whose key is not yet escaped.
    platform::HttpRequest Request(const std::string& key) const;
};

/// Extracts a downloaded archive into `folder` of the data folder, by way of that folder's "temp.zip", which
/// goes either way; of a pack's archive only its `pictures`, passing over any other entry. Throws
/// platform::FileError, also for an archive beyond what a pack may unpack to or hold.
void ExtractDownloadedArchive(const std::string& bytes, const std::string& folder,
                              const platform::ZipSelection& pictures = std::nullopt);

}  // namespace quillory
