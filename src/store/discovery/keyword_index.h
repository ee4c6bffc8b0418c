/// The catalogue's names and tags, prepared so that a word meets only the tags that begin with it. It scores
/// exactly as a walk over every tag would. It keeps no order of its own, since the store re-sorts the packs.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/prelude.h"
#include "store/discovery/score_table.h"
#include "store/discovery/search_words.h"

namespace quillory {

/// Words are in lower case, so a tag with capitals matches only once it is lower-cased too.
enum class TagCase { AsStored, Lower };
enum class TagScope { PackAndPictures, PackOnly };

class KeywordIndex {
public:
    /// Built at the first call for a catalogue, and kept until the next catalogue.
    static const KeywordIndex& Of(const CataloguePtr& catalogue);

    explicit KeywordIndex(const PackList& catalogue);

    /// Word by word, what each of `packs` earns in turn. They must be the catalogue's own.
    ScoreTable Score(const Words& words, const PackList& packs, TagCase tagCase,
                     TagScope scope = TagScope::PackAndPictures) const;

private:
    /// How often one pack has a tag, on itself and on its pictures.
    struct Use {
        std::size_t pack;
        int onPack = 0, onPictures = 0;
    };
    /// A tag in the form in which it is compared, and its place in `uses`.
    struct Spelling {
        std::u16string text;
        std::size_t tag;
    };
    struct TagScore {
        Points points = 0;
        bool matched = false;
    };
    using TagNumbers = std::unordered_map<std::string_view, std::size_t>;

    void AddPack(const QLSubCategoryModel& pack, TagNumbers& numbers);
    /// That of the pack being added.
    Use& UseOf(const std::string& tag, TagNumbers& numbers);
    std::vector<TagScore> ScoreTags(std::u16string_view word, TagCase tagCase, TagScope scope) const;

    std::unordered_map<const QLSubCategoryModel*, std::size_t> packNumbers;
    /// By pack number.
    std::vector<std::u16string> names;
    /// By tag number.
    std::vector<std::vector<Use>> uses;
    /// Both are sorted, and lack the ignored tags.
    std::vector<Spelling> asStored, lowerCased;
};

/// The published packs, other than the daily and the premium one, in the catalogue's present order.
PackList SearchablePacks(const QLMetaDataModel& catalogue);

}  // namespace quillory
