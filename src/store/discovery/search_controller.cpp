/*
 * Splits the typed text into words, scores either the player's packs or the whole catalogue, and
 * has the store show the packs found or a message that there are none.
 */
#include "store/discovery/search_controller.h"

#include "core/analytics.h"
#include "core/game_director.h"
#include "store/shop_view_controller.h"

namespace quillory {

void QLSearchController::Search(const std::string& text) {
    if (text.empty()) return shopView->ClearSearchCategory(false);
    CreateSearchQuery(text);
}

void QLSearchController::CreateSearchQuery(const std::string& text) {
    const Words words = Utility::GetSearchArray(text);
    const ScoreTable result =
        shopView->isOwnedPressed ? SearchOwnedSubcategories(words) : SearchAllSubcategories(words);
    // The catalogue must be present by now, as it is dereferenced unchecked.
    const PackList packs = result.Packs(*Director().MetaDataModel);
    // Reported before the empty case returns, so searches without a result are logged too, with a
    // count of 0.
    QLAnalytics::SearchForKeywords(text, static_cast<int>(packs.size()));
    if (packs.empty()) return shopView->NoResultsFoundForSearch(text);
    shopView->CreateSpaceForSearchCategory(packs);
}

}  // namespace quillory
