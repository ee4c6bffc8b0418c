/// Which build and catalogue version the cached catalogue belongs to.
#pragma once

#include <string>

#include "core/model/fwd.h"

namespace quillory {

/// Reads a server's text, and only then caches it as the configured version. None, with the old cache left
/// alone, when it cannot be read.
QLDataModel::CataloguePtr AdoptServerCatalogue(const std::string& text);

/// None unless the cache is whole, and of this build and that version.
QLDataModel::CataloguePtr CachedCatalogueOfVersion(const std::string& version);

}  // namespace quillory
