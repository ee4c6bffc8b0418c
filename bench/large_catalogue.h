/// A catalogue far larger than the real one: packs of 30 pictures with 10 tags each, 50 to a category.
#pragma once

#include <string>

namespace bench {

inline constexpr int CATALOGUE_PACKS = 1000;

/// The document's text.
std::string LargeCatalogue(int packs = CATALOGUE_PACKS);
std::string PackFolder(int number);

}  // namespace bench
