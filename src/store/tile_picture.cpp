/*
 * Decides whether a pack's tile picture must be fetched, and from where and into which cache file.
 * IsTilePictureDue is asked first; TilePictureOrder then pairs the path on the host with the cache
 * name and marks the pack as downloaded through the order's callback. That isThumbDownloaded flag
 * is what later checks read.
 */
#include "store/tile_picture.h"

#include "core/game_director.h"
#include "core/model/pack.h"
#include "core/utility.h"
#include "net/network_controller.h"

namespace quillory {
namespace {

// Daily outranks premium. On day 5 an HD device asks for thumb_s-hd/5.jpg in the pack's directory,
// while an ordinary pack uses its ThumbURL with "-hd" appended. A premium index beyond the pack's
// images gives no path, and so no order.
std::optional<std::string> PathOnHost(const QLSubCategoryModel& pack) {
    const char* hd = Utility::IsHDDevice() ? "-hd" : "";
    const auto thumbnail = [&](int id) {
        return fmt::format("{}/thumb_s{}/{}.jpg", pack.DirectoryURL, hd, id);
    };
    if (pack.IsDailyfreeImage) return thumbnail(Director().day);
    if (!pack.IsPremiumPack) return fmt::format("{}/{}{}.jpg", pack.DirectoryURL, pack.ThumbURL, hd);
    const auto today = static_cast<std::size_t>(Director().PremiumImageIndex);
    if (today >= pack.GetImageModels().size()) return std::nullopt;
    return thumbnail(pack.GetImageModels()[today]->GetImageId());
}

}  // namespace

std::string TilePictureCache(const QLSubCategoryModel& pack) {
    return "Shop/" + pack.SubCatName + ".jpg";
}

bool IsTilePictureDue(const QLSubCategoryModel& pack) {
    if (pack.IsLocal) return false;
    const auto isCached = [&] { return Utility::IsPicturePresent(TilePictureCache(pack)); };
    // The cache name carries no day, so a file that is present may show an earlier picture. Hence
    // these packs also need the flag.
    if (pack.IsDailyfreeImage || pack.IsPremiumPack) return !pack.isThumbDownloaded || !isCached();
    if (!Director().Network()->isConnected || pack.isThumbDownloaded) return false;
    // loadStoreImages forces a fetch even over a cached picture, but the flag tested above limits
    // it to one for each pack.
    return Director().loadStoreImages || !isCached();
}

std::optional<PictureFetch::Order> TilePictureOrder(const PackPtr& pack) {
    const auto path = PathOnHost(*pack);
    if (!path) return std::nullopt;
    return PictureFetch::Order{PictureAddress::OnContentHost(*path), TilePictureCache(*pack),
                               [pack] { pack->isThumbDownloaded = true; }};
}

}  // namespace quillory
