#include "net/legacy/image_downloader.h"

#include <algorithm>

#include "core/constants.h"
#include "core/model/pack.h"
#include "engine/web_request.h"
#include "net/legacy/storage_bucket.h"
#include "net/pack_archives.h"
#include "net/picture_fetch.h"
#include "platform/files.h"

namespace quillory {

void QLImageDownloader::DownloadSubcategory(const PackPtr& pack) {
    Log("download started");
    if (IsQueued(pack)) return;
    queue.push_back(pack);
    StartTask(DownloadInTurn(pack));
}

bool QLImageDownloader::IsQueued(const PackPtr& pack) const {
    return std::ranges::any_of(queue,
                               [&](const PackPtr& queued) { return queued->SubCatId == pack->SubCatId; });
}

Task QLImageDownloader::DownloadInTurn(PackPtr pack) {
    while (queue.front() != pack) co_await NextFrame();
    const std::vector<std::string> pictures = ArchivedPictures(*pack);
    images.download =
        StartTask(DownloadArchive(images, IMAGES_ARCHIVE.HostPath(*pack), pack->SubCatName, pictures));
    thumbnails.download = StartTask(
        DownloadArchive(thumbnails, THUMBNAILS_ARCHIVE.HostPath(*pack), pack->SubCatName, pictures));
    StartTask(DownloadCollectionThumbnail(pack));
    while (images.download.Running() || thumbnails.download.Running()) co_await NextFrame();
    queue.pop_front();
}

Task QLImageDownloader::DownloadArchive(Archive& archive, std::string key, std::string folder,
                                        std::vector<std::string> pictures) {
    const WebRequest transfer(StorageBucket::OfPacks().Request(key));
    do {
        co_await NextFrame();
        archive.progress = transfer->Progress();
    } while (!transfer->Done());
    if (!transfer->Error().empty()) co_return LogError("{}{}", archive.errorPrefix, transfer->Error());
    try {
        ExtractDownloadedArchive(transfer->Body(), folder, pictures);
    } catch (const platform::FileError& failure) {
        LogError("{}{}", archive.errorPrefix, failure.what());
    }
}

Task QLImageDownloader::DownloadCollectionThumbnail(PackPtr pack) {
    const std::string file = std::string("/") + QLConstants::COLLECTION_THUMBNAIL;
    WebRequest transfer(StorageBucket::OfPacks().Request(pack->DirectoryURL + file));
    co_await transfer;
    if (!transfer->Error().empty()) co_return LogError("{}{}", thumbnails.errorPrefix, transfer->Error());
    FetchedPicture picture(std::move(transfer));
    co_await picture;
    if (picture.IsPicture()) picture.SaveAs(pack->SubCatName + file);
}

}  // namespace quillory
