/*
 * Finds related packs by turning each known pack into search words, scoring the downloadable packs
 * of the catalogue against them and summing the scores in one table. The best entries above a
 * threshold, less the excluded ids, are then looked up as packs. The same path serves a single
 * pack and the player's whole collection; they differ in the known packs, the exclusions and the
 * number wanted. Without a catalogue the results are empty.
 */
#include "store/discovery/related_packs.h"

#include "core/analytics.h"
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/user.h"
#include "store/discovery/keyword_index.h"

namespace quillory::Utility {

namespace {

// The comparison is strict, so a pack with exactly 100 points is not related.
constexpr Points RELATED_ABOVE = 100;
constexpr std::size_t MOST_RELATED = 3;
constexpr std::size_t MOST_PRIORITIES = 50;

std::vector<std::string> OwnedIds() {
    const UserPtr& user = Director().UserModel;
    return user ? user->userStateModel.packIds : std::vector<std::string>{};
}

ScoreTable ScoreDownloadablePacks(const Words& words, TagScope scope) {
    const CataloguePtr& catalogue = Director().MetaDataModel;
    if (!catalogue) return {};
    PackList packs = SearchablePacks(*catalogue);
    // Built-in packs are dropped before scoring, so they cannot take one of the few places in the
    // result.
    std::erase_if(packs, [](const PackPtr& pack) { return pack->IsLocal; });
    return KeywordIndex::Of(catalogue).Score(words, packs, TagCase::AsStored, scope);
}

Words WordsOf(const QLSubCategoryModel& pack) {
    Words words = GetSearchArray(pack.SubCatName);
    for (const std::string& tag : pack.GetSubCategoryTags()) {
        // GetSearchArrayForRecommendation returns exactly one word for a tag, so front() has an
        // element to give.
        if (!IsIgnoredTag(tag)) words.push_back(GetSearchArrayForRecommendation(tag).front());
    }
    return words;
}

PackList PacksLike(const PackList& known, std::size_t most, const std::vector<std::string>& excluded) {
    const CataloguePtr& catalogue = Director().MetaDataModel;
    if (!catalogue) return {};
    ScoreTable table;
    // Points add up over the known packs: 60 for one and 60 for another make 120, which passes the
    // threshold that neither reaches alone.
    for (const PackPtr& pack : known) MergeDictionaries(SearchAllSubcategories(WordsOf(*pack)), table);
    return table.Best(RELATED_ABOVE, most, excluded).Packs(*catalogue);
}

}  // namespace

PackList GetSubcategoriesForRecommendation(const PackPtr& pack) {
    // A null pack, like any other standard exception in here, ends as a logged message and an
    // empty list.
    try {
        if (!pack) throw std::invalid_argument("There is no pack to find related ones for");
        std::vector<std::string> excluded = OwnedIds();
        // The pack need not be owned, and it would match its own name and tags.
        excluded.push_back(pack->SubCatId);
        return PacksLike({pack}, MOST_RELATED, excluded);
    } catch (const std::exception& failure) {
        QLAnalytics::DebugMessage("Exception", "GetSubcategoriesForRecommendation", failure.what());
        return {};
    }
}

PackList GetSubcategoriesForRecommendedForYou() {
    // Without a player there are no known packs, hence no scores and an empty list.
    return PacksLike(OwnedPacks(), MOST_PRIORITIES, OwnedIds());
}

ScoreTable SearchAllSubcategories(const Words& words) {
    return ScoreDownloadablePacks(words, TagScope::PackAndPictures);
}

ScoreTable SearchAllSubcategoriesForRecommendedForYou(const Words& words) {
    return ScoreDownloadablePacks(words, TagScope::PackOnly);
}

ScoreTable& MergeDictionaries(const ScoreTable& source, ScoreTable& destination) {
    // Packs already in the destination keep their place there; new ones follow in the source's
    // order.
    for (const auto& [packId, points] : source.Entries()) destination.Add(packId, points);
    return destination;
}

PackList OwnedPacks() {
    const CataloguePtr& catalogue = Director().MetaDataModel;
    if (!catalogue) return {};
    PackList packs;
    for (const std::string& id : OwnedIds()) {
        if (PackPtr pack = catalogue->GetSubcategoryWithId(id)) packs.push_back(std::move(pack));
    }
    return packs;
}

}  // namespace quillory::Utility
