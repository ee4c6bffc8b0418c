/// The layers of src/, from the top down, and the check that every include points down them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

/// One include that runs up a layer.
struct UpwardInclude {
    std::filesystem::path file;  // relative to the folder checked
    int line = 0;
    std::string from, to;  // the includer's folder and the included one

    /// Like "core/a.cpp:3: core includes store, a layer above it".
    std::string Describe() const;
};

/// The rows, top first, one folder each.
const std::vector<std::string>& Rows();

/// Every upward include below `source`, whose folders must all be in the rows; a folder that is not
/// throws, so that a new one is placed before it is used. Files directly in `source` sit above every row.
/// Quoted and angled includes count alike, and one that climbs with ".." counts where it lands.
std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& source);

/// The folders below `source` that include each other, directly or through others: each ring's folders in
/// alphabetical order. Any include counts, whichever way it runs.
std::vector<std::vector<std::string>> FindRings(const std::filesystem::path& source);

}  // namespace layers
