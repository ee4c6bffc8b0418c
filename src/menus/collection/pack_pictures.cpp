/*
 * Chooses packs and pictures from the catalogue and finds the player's records of them, both
 * through the director. The premium index splits a premium pack into today's picture and the
 * earlier ones before it. A record lies under the pack's own name or, for an earlier premium
 * picture, under its source pack's, so HasPicturesInProgress looks in both places.
 */
#include "menus/collection/pack_pictures.h"

#include <algorithm>

#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/picture_id.h"
#include "core/utility.h"

namespace quillory {

namespace {

constexpr int EARLIER_DAYS_SHOWN = 14;

}  // namespace

PackPtr FirstPlayablePack() {
    const PackList& packs = Director().MetaDataModel->_subCategoryModelList;
    // The dated packs show only the pictures of the day, which may not have come yet.
    const auto hasPictures = [](const PackPtr& pack) {
        return !pack->GetImageModels().empty() && !Utility::IsDatedPack(pack->SubCatName);
    };
    auto first =
        std::ranges::find_if(packs, [&](const PackPtr& pack) { return pack->IsLocal && hasPictures(pack); });
    if (first == packs.end()) {
        // Reached when no built-in pack qualifies. Pictures are tested first, so a pack without
        // them is not looked up on the device.
        first = std::ranges::find_if(
            packs, [&](const PackPtr& pack) { return hasPictures(pack) && Utility::IsDownloaded(*pack); });
    }
    return first == packs.end() ? nullptr : *first;
}

std::string PictureFileName(int number) {
    return std::to_string(number) + ".jpg";
}

std::string PicturePath(const QLSubCategoryModel& pack, const char* folder, int number) {
    return pack.SubCatName + "/" + folder + "/" + PictureFileName(number);
}

PicturePtr TodaysPremiumPicture(const QLSubCategoryModel& premiumPack) {
    const PictureList& pictures = premiumPack.GetImageModels();
    const int today = Director().PremiumImageIndex;
    return today >= 0 && today < std::ssize(pictures) ? pictures[today] : nullptr;
}

// Takes the range from 14 before today up to, but without, today, with both ends clamped to the
// pack. In a pack of 30, index 20 gives pictures 6 to 19, index 5 gives 0 to 4, and 0 or less
// gives an empty list.
PictureList EarlierPremiumPictures(const QLSubCategoryModel& premiumPack) {
    const PictureList& pictures = premiumPack.GetImageModels();
    const auto at = [&](int index) {
        return pictures.begin() + std::clamp(index, 0, static_cast<int>(pictures.size()));
    };
    const int today = Director().PremiumImageIndex;
    return {at(today - EARLIER_DAYS_SHOWN), at(today)};
}

PackPtr SourcePackOf(const QLImageModel& premiumPicture) {
    if (premiumPicture.PremiumCatID.empty()) return nullptr;
    return Director().MetaDataModel->GetSubcategoryWithId(premiumPicture.PremiumCatID);
}

// Looks the record up by the picture's number in the source pack, not by its number in the premium
// pack.
ProgressPtr ProgressInSourcePack(const QLImageModel& premiumPicture) {
    const PackPtr source = SourcePackOf(premiumPicture);
    if (!source) return nullptr;
    return Director().puzzleStates->GetProgressModel(
        PictureId(source->SubCatName, premiumPicture.OriginalImageId));
}

std::vector<ProgressPtr> ProgressOf(const QLSubCategoryModel& pack) {
    // A copy, so the erasure below leaves the director's own list whole.
    std::vector<ProgressPtr> records = Director().puzzleStates->puzzles;
    std::erase_if(records, [&](const ProgressPtr& record) {
        return !BelongsToPack(record->puzzleId, pack.SubCatName);
    });
    return records;
}

bool HasPicturesInProgress(const QLSubCategoryModel& pack) {
    if (!ProgressOf(pack).empty()) return true;
    return pack.IsPremiumPack &&
           std::ranges::any_of(EarlierPremiumPictures(pack),
                               [](const PicturePtr& each) { return ProgressInSourcePack(*each) != nullptr; });
}

}  // namespace quillory
