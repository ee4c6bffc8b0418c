/*
 * Keeps the recommendation records and the browsing history up to date as days pass and packs are
 * viewed, opened or bought. Both lists are searched by pack id, and an active record may also have
 * its pack in the row. Most changes are written at once, but a purchase only removes the record,
 * and the file follows with SaveRecommendationState.
 */
#include "store/discovery/recommendation_controller.h"

#include <algorithm>

#include "core/game_director.h"
#include "core/model/configuration.h"
#include "core/model/pack.h"
#include "store/discovery/keyword_index.h"

namespace quillory {

using Config = QLConfigurationModel;

void QLRecommendationController::InitRecommendations() {
    browsingHistory.clear();
    recommendedPacks.clear();
    recommendationsForYou.clear();
    LoadFiles();
    // Here, behind the loading screen, so that the first search does not have to wait for it.
    if (Director().MetaDataModel) KeywordIndex::Of(Director().MetaDataModel);
}

void QLRecommendationController::UpdateRecommendationsOnStart() {
    // The exchange sets the flag and returns its old value. While recommendations are off it is
    // not reached, so a later call can still do the work.
    if (!Config::showRecommendations || std::exchange(isRecommendationsStart, true)) return;
    UpdateRecommendedPacks(true);
}

void QLRecommendationController::UpdateRecommendationState() {
    if (!Config::showRecommendations || std::exchange(isRecommendedUpdated, true)) return;
    for (RecommendedPacks& record : recommendedPacks) {
        // Tested before the day is added. With a limit of 7, a record at 6 rises to 7 and stays
        // active, and the next call retires it.
        if (record.activeDays >= Config::replaceRecomendationDays) record.isActive = false;
        if (record.isActive) ++record.activeDays;
    }
    UpdateRecommendedPacks(true);
    if (!recommendedPacks.empty()) SaveRecords();
}

void QLRecommendationController::UpdateRecommendationsOnOpenningPack(const std::string& id) {
    if (!Config::showRecommendations) return;
    const auto record = std::ranges::find(recommendedPacks, id, &RecommendedPacks::subcatId);
    // Opening a pack again changes nothing, or each visit would put off its retirement.
    if (record == recommendedPacks.end() || record->isOpened) return;
    record->isOpened = true;
    // With 7 days in all and 2 after opening, the count becomes 5: two more calls bring it to 7,
    // and the one after retires it.
    record->activeDays = Config::replaceRecomendationDays - Config::replaceRecomendationDaysAfterOpen;
    SaveRecords();
}

// Visits add up in one entry, so 12 seconds and then 9 give 21. The history is written at each
// call.
void QLRecommendationController::SetBrowsingHistory(const std::string& id, double seconds) {
    const auto entry = std::ranges::find(browsingHistory, id, &BrowsedPack::subcatId);
    if (entry == browsingHistory.end()) {
        browsingHistory.push_back({id, seconds});
    } else {
        entry->time += seconds;
    }
    SaveHistory();
}

void QLRecommendationController::UpdateRecommendationsOnPurchasePack(const std::string& id) {
    if (Config::showRecommendations) RemoveRecord(id);
}

void QLRecommendationController::SetBrowsingHistoryOnPurchase(const std::string& id) {
    // Skips the write when the pack was not in the history.
    if (RemoveFromHistory(id)) SaveHistory();
}

void QLRecommendationController::SaveRecommendationState() {
    if (!Config::showRecommendations) return;
    UpdateRecommendedPacks(false);
    SaveRecords();
}

void QLRecommendationController::RemoveRecord(const std::string& id) {
    const auto record = std::ranges::find(recommendedPacks, id, &RecommendedPacks::subcatId);
    if (record == recommendedPacks.end()) return;
    // Must come before the erase, which invalidates the iterator. A retired record has no place in
    // the row to give up.
    if (record->isActive) RemovePackFromRecommendations(id);
    recommendedPacks.erase(record);
}

void QLRecommendationController::RemovePackFromRecommendations(const std::string& id) {
    const auto shown = std::ranges::find(recommendationsForYou, id, &QLSubCategoryModel::SubCatId);
    if (shown != recommendationsForYou.end()) recommendationsForYou.erase(shown);
}

// Tells the caller whether an entry went, and so whether there is something to save.
bool QLRecommendationController::RemoveFromHistory(const std::string& id) {
    return std::erase_if(browsingHistory, [&](const BrowsedPack& entry) { return entry.subcatId == id; }) > 0;
}

}  // namespace quillory
