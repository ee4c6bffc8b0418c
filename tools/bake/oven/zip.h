/// Zip archives whose bytes depend on nothing but their entries.
#pragma once

#include <map>
#include <string>

namespace bake {

/// `entries` maps each name in the archive to the full path of its file. Pictures and sounds are
/// compressed already and are stored as they are, which makes unpacking them a plain copy.
void WriteZip(const std::string& path, const std::map<std::string, std::string>& entries);

}  // namespace bake
