/*
 * Gathers the pictures a fill will show, together with the completed or in-progress records that
 * go with them. GetImageModels chooses the source by the kind of pack and by whether only games in
 * progress are wanted. Earlier premium pictures belong to other packs, so their records are looked
 * up under the source pack. The caller clears the lists beforehand and sorts the pictures
 * afterwards.
 */
#include <algorithm>

#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/picture_id.h"
#include "menus/collection/collection_menu.h"
#include "menus/collection/film_strip.h"
#include "menus/collection/pack_pictures.h"

namespace quillory {

void FilmStripScrollHandler::GetImageModels(const QLSubCategoryModel& pack) {
    if (_inProgress) {
        if (pack.IsPremiumPack && Director().PremiumImageIndex > 1) {
            return GetImageModelsOfPremiumSubcategory(pack);
        }
        return GetImageModelsInProgress(pack, ProgressOf(pack));
    }
    puzzlesCompleted = Director().puzzleStates->GetCompletedModel(pack.SubCatName);
    if (pack.IsDailyfreeImage) {
        // The menu's fortune picture takes precedence; without one, the picture whose id equals
        // the day is used. If neither exists the strip stays empty.
        PicturePtr picture = collectionMenu->fortuneImageModel;
        if (!picture) picture = getImageModelWithId(Director().day, pack.GetImageModels());
        if (picture) images.push_back(picture);
    } else if (pack.IsPremiumPack) {
        GetReleasedPremiumImages(pack);
        GetPremiumCompletedPuzzles();
    } else {
        images = pack.GetImageModels();
    }
}

void FilmStripScrollHandler::GetImageModelsInProgress(const QLSubCategoryModel& pack,
                                                      const std::vector<ProgressPtr>& records) {
    for (const ProgressPtr& record : records) {
        // The record is kept even when its picture is not in the pack, so the two lists can differ
        // in length.
        inProgressPuzzles.push_back(record);
        const PicturePtr picture =
            getImageModelWithId(PictureNumber(record->puzzleId), pack.GetImageModels());
        if (picture) images.push_back(picture);
    }
}

void FilmStripScrollHandler::GetImageModelsOfPremiumSubcategory(const QLSubCategoryModel& pack) {
    if (const std::vector<ProgressPtr> own = ProgressOf(pack); !own.empty()) {
        // Only the first of the pack's own records is used; the other entries come from the source
        // packs below.
        GetImageModelsInProgress(pack, {own.front()});
    }
    for (const PicturePtr& picture : EarlierPremiumPictures(pack)) {
        if (const ProgressPtr record = ProgressInSourcePack(*picture)) {
            images.push_back(picture);
            inProgressPuzzles.push_back(record);
        }
    }
}

void FilmStripScrollHandler::GetReleasedPremiumImages(const QLSubCategoryModel& pack) {
    images = EarlierPremiumPictures(pack);
    if (const PicturePtr today = TodaysPremiumPicture(pack)) images.push_back(today);
    // Three earlier pictures, today's and this tile make five entries, so the premium start
    // position, totalImages - 2, is index 3, today's picture.
    images.push_back(std::make_shared<QLImageModel>(COMING_SOON_ID));
}

void FilmStripScrollHandler::GetPremiumCompletedPuzzles() {
    for (const PicturePtr& picture : EarlierPremiumPictures(*_subcategoryModel)) {
        if (const PackPtr source = SourcePackOf(*picture)) {
            // Uses the source pack's name and the original number, since an earlier picture's
            // completions are kept under those.
            Director().puzzleStates->GetCompletedModelWithIds(source->SubCatName, picture->OriginalImageId,
                                                              puzzlesCompleted);
        }
    }
}

PicturePtr FilmStripScrollHandler::getImageModelWithId(int id, const PictureList& list) {
    const auto found = std::ranges::find(list, id, &QLImageModel::GetImageId);
    return found == list.end() ? nullptr : *found;
}

}  // namespace quillory
