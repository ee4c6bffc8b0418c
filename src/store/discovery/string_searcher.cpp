/*
 * Finds the occurrences of a word in a name in one pass and sums their points. The prefix table
 * tells how much of a match survives a mismatch, so the name is not read twice.
 */
#include "store/discovery/string_searcher.h"

#include "core/model/configuration.h"

namespace quillory {

namespace {

// With a weight of 100, "cat" earns 100 in "cat food", 3/9 of it, cut to 33, in "catalogue", and 0
// in "bobcat".
Points PointsOfOccurrence(std::u16string_view name, std::size_t start, std::size_t length) {
    if (start > 0 && name[start - 1] != u' ') return 0;
    const int weight = QLConfigurationModel::weightOfKeywordExistInSubcategoryNameAsWord;
    const std::size_t end = start + length;
    if (end == name.size() || name[end] == u' ') return weight;
    const float share = static_cast<float>(length) / static_cast<float>(name.size());
    return static_cast<Points>(share * static_cast<float>(weight));
}

/// How much of the word is matched after `next`, when `matched` units were before it.
std::size_t Advance(std::u16string_view word, const std::vector<std::size_t>& prefixes, std::size_t matched,
                    char16_t next) {
    while (matched > 0 && word[matched] != next) matched = prefixes[matched - 1];
    // `matched` must be below the word's length on entry; kmp_search ensures this by falling back
    // after each full match.
    return word[matched] == next ? matched + 1 : matched;
}

}  // namespace

std::vector<std::size_t> StringSearcher::computePrefixFunction(std::u16string_view word) {
    std::vector<std::size_t> prefixes(word.size());
    for (std::size_t j = 1; j < word.size(); ++j)
        prefixes[j] = Advance(word, prefixes, prefixes[j - 1], word[j]);
    return prefixes;
}

Points StringSearcher::kmp_search(std::u16string_view word, std::u16string_view name) {
    // An empty word has to stop here, since Advance reads word[matched] and prefixes.back() needs
    // an element.
    if (word.empty() || word.size() > name.size()) return 0;
    const std::vector<std::size_t> prefixes = computePrefixFunction(word);
    Points points = 0;
    std::size_t matched = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        matched = Advance(word, prefixes, matched, name[at]);
        if (matched < word.size()) continue;
        points += PointsOfOccurrence(name, at + 1 - matched, matched);
        // Falling back to the longest prefix, not to 0, lets overlapping occurrences be found:
        // "ana" is met twice in "banana", though neither starts a word there.
        matched = prefixes.back();
    }
    return points;
}

}  // namespace quillory
