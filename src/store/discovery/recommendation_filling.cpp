/*
 * Chooses the packs to recommend and the theme word of the banner. A refresh can first rebuild
 * recommendationsForYou from the active records, then fills the places left from two sources: the
 * packs browsed longest and those that resemble the player's own. Each addition also writes a
 * record and sets shouldUpdateState, which makes the refresh save the records once, after filling.
 * The records double as a memory of what was recommended, so a pack is not picked again while its
 * record lasts.
 */
#include <algorithm>

#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/user.h"
#include "store/discovery/recommendation_controller.h"
#include "store/discovery/related_packs.h"

namespace quillory {

namespace {

constexpr std::size_t MOST_RECORDS = 20;
/// A player with more packs than this has shown their taste better than their browsing does.
constexpr std::size_t FEW_PACKS = 3;

struct Theme {
    std::string_view categoryId, word;
};

// Ids that share a word pool their packs: the first three all count towards "nature".
constexpr Theme THEMES[] = {
    {"pFcgI14nWt", "nature"},       {"RthZCTqS9e", "nature"},   {"6s7BrPVOFD", "nature"},
    {"3O7PC8E8aB", "event"},        {"ihT8CElQkM", "event"},    {"MPaUk9Obeu", "art"},
    {"hCU7k9uyNH", "world"},        {"ukYVEujBFH", "animal"},   {"mnb0x7U8ou", "food"},
    {"xMNx1A4CEb", "architecture"}, {"h5rTmhXb44", "treasure"},
};

}  // namespace

void QLRecommendationController::UpdateRecommendedPacks(bool isFetchCurrentPacks) {
    if (!Director().UserModel || !Director().MetaDataModel) return;
    if (isFetchCurrentPacks) SetCurrentRecommendedPacks();
    // With no place free nothing is added, so there is no new record to save.
    if (FreePlaces() == 0) return SetRecommendationBanner();
    FillFreePlaces();
    // The flag is cleared as it is read, so a later refresh that adds nothing does not write the
    // document again.
    if (std::exchange(shouldUpdateState, false)) SaveRecords();
    SetRecommendationBanner();
    LogRecommendations();
}

void QLRecommendationController::SetCurrentRecommendedPacks() {
    recommendationsForYou.clear();
    for (const RecommendedPacks& record : recommendedPacks) {
        if (!record.isActive) continue;
        if (record.isFromBrowsingHistory) ++activeBrowsedPacks;
        PackPtr pack = Director().MetaDataModel->GetSubcategoryWithId(record.subcatId);
        if (pack && FreePlaces() > 0) recommendationsForYou.push_back(std::move(pack));
    }
}

void QLRecommendationController::FillFreePlaces() {
    const std::size_t owned = Director().UserModel->userStateModel.packIds.size();
    // With 2 packs owned, 6 free places, a limit of 3 and 1 browsed pack active, the history may
    // first give min(6, 3 - 1) = 2 packs. The priority list then takes what it can of the rest,
    // and the last call offers any remainder to the history without that limit. A player without
    // packs goes straight to the last call, as the priority list is built from owned packs.
    if (owned > 0 && owned <= FEW_PACKS)
        FillRecommendationsFromBrowsingHistory(
            std::min(FreePlaces(), browsedPacksLimit - activeBrowsedPacks));
    if (owned > 0 && FreePlaces() > 0)
        FillRecommendationsFromRecommendedPacks(Utility::GetSubcategoriesForRecommendedForYou(),
                                                FreePlaces());
    FillRecommendationsFromBrowsingHistory(FreePlaces());
}

void QLRecommendationController::FillRecommendationsFromBrowsingHistory(int neededItems) {
    std::vector<BrowsedPack> longestFirst = browsingHistory;
    // Sorts a copy, because browsingHistory is saved in its own order. Equal times keep that
    // order.
    std::ranges::stable_sort(longestFirst, std::greater{}, &BrowsedPack::time);
    for (const auto& [id, seconds] : longestFirst) {
        // The longest times come first, so the first one under the limit ends the search: with a
        // limit of 30, times of 90, 40 and 10 stop at the 10.
        if (neededItems <= 0 || seconds < browsedTimeLimit) break;
        const PackPtr pack = Director().MetaDataModel->GetSubcategoryWithId(id);
        if (!pack || IsPackExistInRecommendations(id)) continue;
        AddNewItemInRecommendation(pack, true);
        ++activeBrowsedPacks;
        --neededItems;
    }
}

void QLRecommendationController::FillRecommendationsFromRecommendedPacks(const PackList& priorityList,
                                                                         int neededItems) {
    for (const PackPtr& pack : priorityList) {
        if (neededItems <= 0) break;
        if (IsPackExistInRecommendations(pack->SubCatId)) continue;
        AddNewItemInRecommendation(pack, false);
        --neededItems;
    }
}

// Counts inactive records too, so a pack that is no longer shown is still not recommended anew.
bool QLRecommendationController::IsPackExistInRecommendations(const std::string& id) const {
    return std::ranges::find(recommendedPacks, id, &RecommendedPacks::subcatId) != recommendedPacks.end();
}

void QLRecommendationController::AddNewItemInRecommendation(const PackPtr& pack, bool isFromBrowsingHistory) {
    // New records go to the back, so the front one is the oldest. Once it is erased, its pack can
    // be chosen again.
    if (recommendedPacks.size() >= MOST_RECORDS) recommendedPacks.erase(recommendedPacks.begin());
    // The fields not named here take the defaults of the struct.
    recommendedPacks.push_back({.subcatId = pack->SubCatId, .isFromBrowsingHistory = isFromBrowsingHistory});
    recommendationsForYou.push_back(pack);
    shouldUpdateState = true;
}

void QLRecommendationController::SetRecommendationBanner() const {
    std::vector<std::string_view> words;
    for (const PackPtr& pack : recommendationsForYou) {
        const auto* theme = std::ranges::find(THEMES, pack->_categoryId, &Theme::categoryId);
        if (theme != std::end(THEMES)) words.push_back(theme->word);
    }
    // Without a themed pack the earlier banner stays.
    if (words.empty()) return;
    const auto frequency = [&](std::string_view word) { return std::ranges::count(words, word); };
    // The first of equal counts wins: art, nature, nature gives "nature", but art, nature gives
    // "art".
    Director().recommendationBanner = *std::ranges::max_element(words, {}, frequency);
}

void QLRecommendationController::LogRecommendations() const {
    for (const PackPtr& pack : recommendationsForYou) Log("~~~ Recommended: {}", pack->SubCatDisplayName);
}

}  // namespace quillory
