/*
 * Scores packs against search words by their names and by the tags that begin with a word. The
 * constructor numbers packs and tags, notes which packs use each tag, and sorts the spellings so
 * that ScoreTags can find a prefix by binary search. Score adds the points for names to those for
 * tags, word by word. Results are held by pack number, so the caller's list may be in any order.
 * Of shares one index among all callers until it is given another catalogue.
 */
#include "store/discovery/keyword_index.h"

#include <algorithm>
#include <memory>

#include "core/model/catalogue.h"
#include "core/model/configuration.h"
#include "engine/statics.h"
#include "platform/unicode.h"
#include "store/shelving.h"

namespace quillory {

namespace {

// Weak, so that the index does not keep an old catalogue alive. Once that one is gone the lock
// gives null, which no live catalogue equals.
Static<std::weak_ptr<QLMetaDataModel>> indexedCatalogue;
Static<std::shared_ptr<KeywordIndex>> currentIndex;

// Turns "Café" into "Cafe". Score does not do this to its words, so they must arrive without
// diacritics.
std::u16string Comparable(std::string_view text) {
    return platform::ToUtf16(Utility::RemoveDiacritics(text));
}

// The weight is scaled by the share of the tag that the word covers: at weight 10, "cat" earns 10
// on "cat" and 5 on "cattle". The tag is never empty here, since it begins with a word that is
// not.
Points TagPoints(int weight, std::size_t wordLength, std::size_t tagLength) {
    return static_cast<Points>(static_cast<float>(weight) * static_cast<float>(wordLength) /
                               static_cast<float>(tagLength));
}

}  // namespace

// The reference holds until a call with another catalogue replaces the index.
const KeywordIndex& KeywordIndex::Of(const CataloguePtr& catalogue) {
    if (indexedCatalogue->lock() != catalogue) {
        *currentIndex = std::make_shared<KeywordIndex>(catalogue->_subCategoryModelList);
        indexedCatalogue = catalogue;
    }
    return **currentIndex;
}

KeywordIndex::KeywordIndex(const PackList& catalogue) {
    // Its keys are views of the tags, so the map must not outlive the constructor. The spellings
    // hold copies.
    TagNumbers numbers;
    for (const PackPtr& pack : catalogue) AddPack(*pack, numbers);
    for (const auto& [tag, number] : numbers) {
        // An ignored tag keeps its number and its uses, but without a spelling no word can reach
        // it.
        if (IsIgnoredTag(tag)) continue;
        asStored.push_back({Comparable(tag), number});
        lowerCased.push_back({Comparable(platform::ToLower(tag)), number});
    }
    std::ranges::sort(asStored, {}, &Spelling::text);
    std::ranges::sort(lowerCased, {}, &Spelling::text);
}

void KeywordIndex::AddPack(const QLSubCategoryModel& pack, TagNumbers& numbers) {
    packNumbers.emplace(&pack, names.size());
    // Must come before the tags, because UseOf takes the last name's number as that of the current
    // pack.
    names.push_back(Comparable(platform::ToLower(pack.SubCatDisplayName)));
    for (const std::string& tag : pack.GetSubCategoryTags()) ++UseOf(tag, numbers).onPack;
    for (const PicturePtr& picture : pack.GetImageModels()) {
        for (const std::string& tag : picture->GetImageTags()) ++UseOf(tag, numbers).onPictures;
    }
}

// Packs are added one after another, so the current pack's entry can only be the last in a tag's
// list. The returned reference holds until the next call, which may grow either vector.
KeywordIndex::Use& KeywordIndex::UseOf(const std::string& tag, TagNumbers& numbers) {
    const auto [number, isNew] = numbers.try_emplace(tag, uses.size());
    std::vector<Use>& users = isNew ? uses.emplace_back() : uses[number->second];
    const std::size_t pack = names.size() - 1;
    if (users.empty() || users.back().pack != pack) users.push_back({pack});
    return users.back();
}

std::vector<KeywordIndex::TagScore> KeywordIndex::ScoreTags(std::u16string_view word, TagCase tagCase,
                                                            TagScope scope) const {
    const std::vector<Spelling>& spellings = tagCase == TagCase::Lower ? lowerCased : asStored;
    std::vector<TagScore> scores(names.size());
    // Spellings with the same beginning lie together: for "cat" the walk starts at "cat", takes
    // "catnip" and ends at "dog".
    auto spelling = std::ranges::lower_bound(spellings, word, std::less{}, &Spelling::text);
    for (; spelling != spellings.end() && spelling->text.starts_with(word); ++spelling) {
        const std::size_t length = spelling->text.size();
        const Points packTag =
            TagPoints(QLConfigurationModel::weightOfKeywordExistInSubcategoryTags, word.size(), length);
        const Points pictureTag =
            TagPoints(QLConfigurationModel::weightOfKeywordExistInImageTags, word.size(), length);
        for (const Use& use : uses[spelling->tag]) {
            const int onPictures = scope == TagScope::PackOnly ? 0 : use.onPictures;
            scores[use.pack].points += use.onPack * packTag + onPictures * pictureTag;
            // Kept apart from the points, so that a match worth zero points still counts as one.
            scores[use.pack].matched |= use.onPack + onPictures > 0;
        }
    }
    return scores;
}

ScoreTable KeywordIndex::Score(const Words& words, const PackList& packs, TagCase tagCase,
                               TagScope scope) const {
    ScoreTable table;
    for (const std::string& text : words) {
        if (text.empty()) continue;
        const std::u16string word = platform::ToUtf16(text);
        const std::vector<TagScore> tagScores = ScoreTags(word, tagCase, scope);
        for (const PackPtr& pack : packs) {
            // Throws if the pack is not one of those that the index was built from.
            const std::size_t number = packNumbers.at(pack.get());
            const Points forName = StringSearcher::kmp_search(word, names[number]);
            const TagScore& forTags = tagScores[number];
            if (forName != 0 || forTags.matched) table.Add(pack->SubCatId, forName + forTags.points);
        }
    }
    return table;
}

PackList SearchablePacks(const QLMetaDataModel& catalogue) {
    // A copy of the list, so the catalogue keeps the packs that are dropped here.
    PackList packs = catalogue._subCategoryModelList;
    std::erase_if(packs, [](const PackPtr& pack) {
        return pack->IsDailyfreeImage || pack->IsPremiumPack || !IsLive(*pack);
    });
    return packs;
}

}  // namespace quillory
