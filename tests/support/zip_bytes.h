/// Archives made up by a test.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// A zip archive of files, by name, stored without compression.
std::string ZipOf(const std::map<std::string, std::string>& files);

/// An entry of an archive that is written byte by byte, so that it can be hostile.
struct ZipPart {
    std::string name;
    std::string bytes;
    /// Appended to `bytes`; deflate makes almost nothing of them.
    std::uint64_t zeros = 0;
    /// What the archive says that the entry unpacks to, where it lies.
    std::optional<std::uint32_t> declaredSize;
    /// Marked as a symbolic link to `bytes`.
    bool isLink = false;
};

/// Deflated, in this order; names may repeat.
std::string DeflatedZipOf(const std::vector<ZipPart>& parts);

}  // namespace support
