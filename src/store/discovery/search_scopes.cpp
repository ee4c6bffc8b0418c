/*
 * Defines which packs the store's two searches cover; both rank with the same threshold and limit,
 * but compare tags in different letter case.
 */
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "store/discovery/keyword_index.h"
#include "store/discovery/related_packs.h"
#include "store/discovery/search_controller.h"

namespace quillory {

namespace {

constexpr Points FOUND_ABOVE = 10;
constexpr std::size_t MOST_RESULTS = 20;

ScoreTable Find(const Words& words, const PackList& scope, TagCase tagCase) {
    const KeywordIndex& index = KeywordIndex::Of(Director().MetaDataModel);
    // Strictly above the threshold: 10 points are not enough, 11 are.
    return index.Score(words, scope, tagCase).Best(FOUND_ABOVE, MOST_RESULTS);
}

}  // namespace

ScoreTable QLSearchController::SearchAllSubcategories(const Words& words) {
    return Find(words, SearchablePacks(*Director().MetaDataModel), TagCase::Lower);
}

// Owned packs are looked up by id in the catalogue itself, without the SearchablePacks selection;
// the built-in ones are then added from that selection.
ScoreTable QLSearchController::SearchOwnedSubcategories(const Words& words) {
    PackList scope = Utility::OwnedPacks();
    for (const PackPtr& pack : SearchablePacks(*Director().MetaDataModel)) {
        if (pack->IsLocal) scope.push_back(pack);
    }
    return Find(words, scope, TagCase::AsStored);
}

}  // namespace quillory
