/*
 * Decides which packs appear in the store's free row and category rows for each tab. The row
 * functions sort the catalogue's list in place, then filter a copy of it through a test on the
 * single pack. Those tests combine the pack's publish status with the player's pack list, the
 * archive and the saved puzzles. The premium pack needs extra care, because its pictures come from
 * other packs and their progress is kept under those packs' names.
 */
#include "store/shelving.h"

#include <algorithm>

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/archived_packs.h"
#include "core/model/catalogue.h"
#include "core/model/picture_id.h"
#include "core/model/progress.h"
#include "core/model/puzzle_states.h"
#include "core/model/user.h"
#include "core/utility.h"

namespace quillory {
namespace {

/// How many of the pictures before today's can keep the premium pack in progress.
constexpr int PREMIUM_LOOK_BACK = 14;

bool IsArchived(const QLSubCategoryModel& pack) {
    return ArchivedSubcategoriesController::ContainsSubcategory(pack.SubCatId);
}

// Looks for progress under the source pack's name and the picture's original id. The caller must
// have made sure that puzzleStates is set.
bool IsLoanUnderWay(const QLImageModel& picture) {
    const PackPtr source = Director().MetaDataModel->GetSubcategoryWithId(picture.PremiumCatID);
    return source &&
           Director().puzzleStates->GetProgressModel(PictureId(source->SubCatName, picture.OriginalImageId));
}

bool IsRecentLoanUnderWay(const PictureList& pictures) {
    const int today = Director().PremiumImageIndex;
    const int end = std::min(today, static_cast<int>(pictures.size()));
    // Covers up to 14 pictures before today's, without today's own: index 20 checks 6 to 19, and
    // index 3 checks 0 to 2. The end is also capped by the list, so index 40 with 30 pictures
    // checks 26 to 29.
    for (int index = std::max(0, today - PREMIUM_LOOK_BACK); index < end; ++index) {
        if (IsLoanUnderWay(*pictures[static_cast<std::size_t>(index)])) return true;
    }
    return false;
}

bool IsOfferedFree(const QLSubCategoryModel& pack, bool isPremiumImageAvailable) {
    // An ordinary pack stays on offer to a player who has it, even when it is no longer live.
    // Daily and premium packs must be live.
    if (!pack.IsPremiumPack && !pack.IsDailyfreeImage) return IsLive(pack) || IsInPackList(pack);
    // Until the server time is fetched no pack counts as this month's, so a pack that is just a
    // daily one stays hidden.
    const GameDirector& director = Director();
    const bool isThisMonths =
        director.isServerTimeFetched && pack.Year == director.year && pack.Month == director.month;
    return IsLive(pack) &&
           ((pack.IsDailyfreeImage && isThisMonths) || (pack.IsPremiumPack && isPremiumImageAvailable));
}

void SortForDisplay(PackList& packs) {
    std::ranges::stable_sort(packs, {}, &QLSubCategoryModel::SortOrder);
}

// Takes the list by value, so erasing here leaves the caller's list whole.
PackList Those(PackList packs, const std::function<bool(const QLSubCategoryModel&)>& test) {
    std::erase_if(packs, [&](const PackPtr& pack) { return !test(*pack); });
    return packs;
}

}  // namespace

bool IsLive(const QLSubCategoryModel& pack) {
    return pack.PublishStatus == QLConstants::SUBCATEGORY_LIVE;
}

bool IsInPackList(const QLSubCategoryModel& pack) {
    const UserPtr& user = Director().UserModel;
    return user && user->userStateModel.IsSubcategoryExistInState(pack.SubCatId);
}

bool HasAnyPack() {
    const UserPtr& user = Director().UserModel;
    return user && !user->userStateModel.packIds.empty();
}

bool CheckIfHaveInProgressImage(const QLSubCategoryModel& pack) {
    const PuzzleStatesPtr& states = Director().puzzleStates;
    // This check also covers IsLoanUnderWay, which uses puzzleStates without testing it.
    if (!states) return false;
    const auto isItsOwn = [&](const ProgressPtr& record) {
        return BelongsToPack(record->puzzleId, pack.SubCatName);
    };
    return std::ranges::any_of(states->puzzles, isItsOwn) ||
           (pack.IsPremiumPack && IsRecentLoanUnderWay(pack.GetImageModels()));
}

PackList LivePacks(const PackList& packs, const std::function<bool(const QLSubCategoryModel&)>& test) {
    // An empty `test` lets every live pack through.
    return Those(packs,
                 [&](const QLSubCategoryModel& pack) { return IsLive(pack) && (!test || test(pack)); });
}

PackList FreeRowPacks(ShopTab tab, bool isPremiumImageAvailable) {
    PackList* packs = Director().MetaDataModel->GetFreeSubcategories();
    // The free row has no Archive view. All and MyPacks get the same packs, as just InProgress
    // adds a condition.
    if (!packs || tab == ShopTab::Archive) return {};
    SortForDisplay(*packs);
    return Those(*packs, [=](const QLSubCategoryModel& pack) {
        return IsOfferedFree(pack, isPremiumImageAvailable) &&
               (tab != ShopTab::InProgress || CheckIfHaveInProgressImage(pack));
    });
}

bool IsListedIn(ShopTab tab, const QLSubCategoryModel& pack) {
    if (pack.IsLocal || !IsLive(pack)) return false;
    if (tab == ShopTab::All) return true;
    // The comparison wants both sides equal: an archived pack passes in Archive alone, and one
    // that is not archived passes in MyPacks and InProgress.
    if (!IsInPackList(pack) || IsArchived(pack) != (tab == ShopTab::Archive)) return false;
    // InProgress also asks that the pack is downloaded; a started puzzle is not enough.
    return tab != ShopTab::InProgress || (CheckIfHaveInProgressImage(pack) && Utility::IsDownloaded(pack));
}

PackList CategoryRowPacks(QLCategoryModel& category, ShopTab tab) {
    if (!category.DisplayCategory) return {};
    SortForDisplay(category.GetSubcategoryModels());
    PackList packs =
        Those(category.GetSubcategoryModels(), [=](const auto& pack) { return IsListedIn(tab, pack); });
    // The All view keeps an archived pack in its row, but keeps no row for archived packs alone.
    const auto isArchived = [](const PackPtr& pack) { return IsArchived(*pack); };
    // One archived and one other pack keep the row with both; two archived packs empty it. An
    // empty list passes all_of too, and clearing it changes nothing.
    if (tab == ShopTab::All && std::ranges::all_of(packs, isArchived)) packs.clear();
    return packs;
}

}  // namespace quillory
