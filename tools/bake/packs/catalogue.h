/// The pack list as the catalogue documents that the game reads.
#pragma once

#include <string>

namespace bake {

struct PackList;

/// Only what works with no server: the built-in packs and their banners.
std::string BuiltInCatalogue(const PackList& list);

/// Everything. The host still has to date the daily and premium packs, and to put its own address before
/// the banners' paths.
std::string HostCatalogue(const PackList& list);

}  // namespace bake
