/*
 * Signs requests for single objects of a storage bucket, and unpacks an archive that has been
 * fetched into a folder of the data folder. The two halves share no state: whoever sends the
 * request passes the answer's bytes on.
 */
#include "net/legacy/storage_bucket.h"

#include "core/constants.h"
#include "core/utility.h"
#include "core/utility/cipher.h"
#include "net/content_host.h"
#include "net/pack_archives.h"
#include "platform/archive.h"
#include "platform/bitmap.h"
#include "platform/files.h"

namespace quillory {

StorageBucket StorageBucket::OfPacks() {
    return {QLConstants::BUCKET(), QLConstants::AWS_ACCESS_KEY_ID(), QLConstants::AWS_SECRET_ACCESS_KEY()};
}

platform::HttpRequest StorageBucket::Request(const std::string& key) const {
    // Only the packs' own bucket takes its address from the settings; for any other, the name
    // becomes the first part of the host.
    const std::string base =
        name == QLConstants::BUCKET() ? QLConstants::AWS_S3_URL() : "https://" + name + ".s3.amazonaws.com/";
    // Escaped once and used for both the address and the signature, which has to cover the very
    // path that is sent.
    const std::string path = platform::EscapeUrlPath(key);
    return {.url = base + path,
            .credentials = Utility::SignStorageRequest(name, path, accessKeyId, secretKey),
            .stallTimeout = STALL_SECONDS};
}

void ExtractDownloadedArchive(const std::string& bytes, const std::string& folder,
                              const platform::ZipSelection& pictures) {
    const std::string target = Utility::GetDirPathInDocument(folder);
    const std::string archive = platform::PathInside(target, "temp.zip");
    platform::ReplaceFile(archive, bytes, platform::Durability::Cached);
    try {
        // Within the same limits as the packs of the download manager, since it may be one of them.
        const platform::ZipLimits limits =
            pictures ? PackArchiveLimits(*pictures)
                     : platform::ZipLimits{platform::MAX_PICTURE_FILE_BYTES, platform::MAX_PACK_BYTES};
        platform::ExtractZip(archive, target, "", limits, pictures);
    } catch (const platform::FileError&) {
        // The archive goes before the error travels on, so a failed extraction leaves no copy
        // behind.
        platform::RemoveFile(archive);
        throw;
    }
    platform::RemoveFile(archive);
}

}  // namespace quillory
