/*
 * Fetches an image cell's thumbnail from the content host into the pack's folder, with the
 * activity indicator on meanwhile. Both downloads build an order and pass it to FetchThumbnail,
 * which waits frame by frame; they differ in the number that names the file and in what happens to
 * older thumbnails.
 */
#include "core/game_director.h"
#include "core/model/pack.h"
#include "core/utility.h"
#include "menus/collection/collection_menu.h"
#include "menus/collection/image_cell.h"
#include "menus/collection/pack_pictures.h"

namespace quillory {

namespace {

// The device decides the folder in the address; the path of the stored file is the same for both.
PictureAddress ThumbnailAddress(const QLSubCategoryModel& pack, int number) {
    const char* folder = Utility::IsHDDevice() ? "/thumb_c-hd/" : "/thumb_c/";
    return PictureAddress::OnContentHost(pack.DirectoryURL + folder + PictureFileName(number));
}

}  // namespace

Task QLImageCellScript::DownloadImage(PackPtr pack) {
    const PictureAddress address = ThumbnailAddress(*pack, ImageId);
    Log("~~~ Download thumb {}", address.url);
    const int number = collectionMenu->StoredNumber(ImageId);
    // Captures pack and number by value, so it depends on no local of this task, and reads the day
    // when it runs.
    const auto dropEarlierThumbnails = [pack, number] {
        // Yesterday's, arriving late, must not sweep today's away.
        if (number != Director().day) return;
        Director().DetIsDateChangedAfterDownloadingThumbnail();
        Utility::RemoveAllFileInDirectory(pack->SubCatName + "/" + QLConstants::COLLECTION_IMAGE_DIR);
    };
    const PictureFetch::Order order{address, PicturePath(*pack, QLConstants::COLLECTION_IMAGE_DIR, number),
                                    dropEarlierThumbnails};
    co_await FetchThumbnail(order);
}

Task QLImageCellScript::DownloadPremiumImage(PackPtr pack) {
    // The empty last field leaves the pack's other thumbnails in place.
    const PictureFetch::Order order{
        ThumbnailAddress(*pack, ImageId), PicturePath(*pack, QLConstants::COLLECTION_IMAGE_DIR, ImageId), {}};
    co_await FetchThumbnail(order);
}

Task QLImageCellScript::FetchThumbnail(PictureFetch::Order order) {
    _activityIndicator->SetActive(true);
    thumbnailFetch->Fetch(std::move(order));
    while (thumbnailFetch->IsFetching()) co_await NextFrame();
    _activityIndicator->SetActive(false);
}

}  // namespace quillory
