/// Scores a word against a pack's name, with the Knuth-Morris-Pratt matcher over UTF-16 code units.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quillory {

/// Wide enough that no weight from the server can overflow a sum.
using Points = std::int64_t;

class StringSearcher {
public:
    /// Each occurrence that begins a word of the name earns the whole-word weight if it also ends that word,
    /// and otherwise the part of the weight that it makes up of the whole name.
    static Points kmp_search(std::u16string_view word, std::u16string_view name);
    /// Entry j is the length of the longest proper prefix of word[0..j] that is also its suffix.
    static std::vector<std::size_t> computePrefixFunction(std::u16string_view word);
};

}  // namespace quillory
