/// Turns typed text, folder names and tags into the words that are searched for: in lower case, without a
/// plural ending and without diacritics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillory {

using Words = std::vector<std::string>;

/// Stock-photo boilerplate, which says nothing about a picture.
bool IsIgnoredTag(std::string_view tag);

namespace Utility {

/// Splits at blanks and commas.
Words GetSearchArray(std::string_view text);
/// The whole tag as one word.
Words GetSearchArrayForRecommendation(std::string_view tag);
std::string RemoveDiacritics(std::string_view text);

}  // namespace Utility
}  // namespace quillory
