/*
 * Shows a thumbnail, or the gift wrapping for a pack that is not a purchase item. A forced or
 * missing picture is fetched at once, while a cached one waits a random moment and falls back to a
 * download if it cannot be shown. Both the cache path and the host path use ImageId, so LoadImage
 * sets it before anything else needs them.
 */
#include "store/detail/shop_cell.h"

#include "core/constants.h"
#include "core/model/pack.h"
#include "core/utility.h"
#include "store/detail/thumbnail_version.h"

namespace quillory {

namespace {

/// Cached thumbnails appear at random moments between these, which spreads their decoding over many frames.
constexpr float EARLIEST_SECONDS = 0.4f;
constexpr float LATEST_SECONDS = 1.2f;

}  // namespace

void ShopCell::LoadImage(int imageId, PackPtr pack, bool isLoadFromServer) {
    if (!pack->IsPurchaseItem) {
        picture->Clear();
        freePack->SetActive(true);
        return;
    }
    ImageId = imageId;
    picture->ShowWaiting();
    if (isLoadFromServer || !Utility::IsPicturePresent(CachePath(*pack))) return DownloadImage(*pack);
    // The task holds its own PackPtr, so it still has its pack after the wait.
    StartTask(&ShopCell::UpdateImage, std::move(pack));
}

std::string ShopCell::CachePath(const QLSubCategoryModel& pack) const {
    return fmt::format("{}/{}.jpg", ThumbnailFolder(pack), ImageId);
}

Task ShopCell::UpdateImage(PackPtr pack) {
    co_await Seconds(RandomRange(EARLIEST_SECONDS, LATEST_SECONDS));
    if (!picture->ShowCached(CachePath(*pack))) DownloadImage(*pack);
}

void ShopCell::DownloadImage(const QLSubCategoryModel& pack) {
    // On an HD device picture 3 comes from the folder whose name ends in "-hd", as "3.jpg"; the
    // cache path has no such suffix.
    const std::string path = fmt::format("{}/{}{}/{}.jpg", pack.DirectoryURL, QLConstants::SHOP_IMAGE_DIR,
                                         Utility::IsHDDevice() ? "-hd" : "", ImageId);
    picture->Fetch({.address = PictureAddress::OnContentHost(path), .cachePath = CachePath(pack)});
}

}  // namespace quillory
