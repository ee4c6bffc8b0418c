/*
 * Adds up points in a vector, with a map from pack id to vector index for quick access, and
 * derives ranked tables and pack lists from it.
 */
#include "store/discovery/score_table.h"

#include <algorithm>

#include "core/model/catalogue.h"
#include "core/prelude.h"

namespace quillory {

void ScoreTable::Add(const std::string& packId, Points points) {
    // A new id gets the index that the next push_back will fill; a known id keeps its old one.
    const auto [place, isNew] = places.try_emplace(packId, entries.size());
    if (isNew) entries.push_back({packId, 0});
    entries[place->second].points += points;
}

ScoreTable ScoreTable::Best(Points threshold, std::size_t most,
                            const std::vector<std::string>& excluded) const {
    std::vector<Entry> ranked = entries;
    std::ranges::stable_sort(ranked, std::greater{}, &Entry::points);
    ScoreTable best;
    for (const auto& [packId, points] : ranked) {
        // Excluded ids do not count towards `most`. With a threshold of 100, points of 120, 110
        // (excluded) and 100 leave just the 120.
        if (points <= threshold || best.entries.size() == most) break;
        if (std::ranges::find(excluded, packId) == excluded.end()) best.Add(packId, points);
    }
    return best;
}

PackList ScoreTable::Packs(const QLMetaDataModel& catalogue) const {
    PackList packs;
    for (const Entry& entry : entries) {
        if (PackPtr pack = catalogue.GetSubcategoryWithId(entry.packId)) packs.push_back(std::move(pack));
    }
    return packs;
}

}  // namespace quillory
