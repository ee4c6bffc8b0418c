/// Points by pack id. Entries keep the order in which their packs first scored, which breaks ties.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/model/fwd.h"
#include "store/discovery/string_searcher.h"

namespace quillory {

class ScoreTable {
public:
    struct Entry {
        std::string packId;
        Points points;

        bool operator==(const Entry&) const = default;
    };

    /// Makes the entry when it is missing, even for no points.
    void Add(const std::string& packId, Points points);
    /// The first `most` entries above `threshold` that are not `excluded`, highest first.
    ScoreTable Best(Points threshold, std::size_t most, const std::vector<std::string>& excluded = {}) const;

    const std::vector<Entry>& Entries() const { return entries; }
    /// Leaves out the ids that the catalogue does not hold.
    QLDataModel::PackList Packs(const QLDataModel::QLMetaDataModel& catalogue) const;

private:
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> places;
};

}  // namespace quillory
