/// The baked catalogue knows neither dates nor addresses. These turn it into the one that is served.
#pragma once

#include <cstdint>
#include <string>

namespace host {

/// The catalogue for the month of `unixSeconds`. It also covers the days on either side, because a player's
/// calendar may be a day ahead of the host's or behind it.
std::string DatedCatalogue(const std::string& baked, std::int64_t unixSeconds, const std::string& filesUrl);

/// A short text that changes whenever the catalogue does.
std::string CatalogueVersion(const std::string& catalogue);

/// The form on the wire: UTF-16LE in an LZMA-alone stream.
std::string CatalogueFile(const std::string& catalogue);

}  // namespace host
