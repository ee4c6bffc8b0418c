/*
 * Normalises words in a fixed order: lower case, plural ending, diacritics. Typed text and names
 * are split into several words, while a tag is trimmed and kept whole.
 */
#include "store/discovery/search_words.h"

#include <algorithm>

#include "platform/unicode.h"

namespace quillory {

namespace {

constexpr std::size_t SHORTEST_PLURAL = 4;
constexpr std::u16string_view WHITE_SPACE =
    u" \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
    u"\u2028\u2029\u202F\u205F\u3000";

// "cats" becomes "cat" and "houses" becomes "hous", while "glass" and "bus" stay. The test knows
// just the small s, so the word must be in lower case already.
std::string WithoutPluralEnding(std::string word) {
    if (!word.ends_with('s') || word.ends_with("ss")) return word;
    if (platform::ToUtf16(word).size() < SHORTEST_PLURAL) return word;
    word.pop_back();
    if (word.ends_with('e')) word.pop_back();
    return word;
}

std::string Normalised(std::string_view word) {
    return Utility::RemoveDiacritics(WithoutPluralEnding(platform::ToLower(word)));
}

std::string Trimmed(std::string_view text) {
    std::u16string wide = platform::ToUtf16(text);
    // For text that is all white space, find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // everything is erased.
    wide.erase(wide.find_last_not_of(WHITE_SPACE) + 1);
    wide.erase(0, wide.find_first_not_of(WHITE_SPACE));
    return platform::ToUtf8(wide);
}

}  // namespace

bool IsIgnoredTag(std::string_view tag) {
    // An exact comparison with the tag as passed, before any normalising.
    return tag == "free photos" || tag == "free images" || tag == "royalty free";
}

Words Utility::GetSearchArray(std::string_view text) {
    Words words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" ,", start), text.size());
        // Neighbouring separators leave an empty stretch, which is skipped: "red, cats" gives
        // "red" and "cat".
        if (end > start) words.push_back(Normalised(text.substr(start, end - start)));
        start = end + 1;
    }
    return words;
}

Words Utility::GetSearchArrayForRecommendation(std::string_view tag) {
    return {Normalised(Trimmed(tag))};
}

std::string Utility::RemoveDiacritics(std::string_view text) {
    return platform::RemoveDiacritics(text);
}

}  // namespace quillory
