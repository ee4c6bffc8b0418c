/// Archives made up by a test.
#pragma once

#include <map>
#include <string>

namespace support {

/// A zip archive of files, by name, stored without compression.
std::string ZipOf(const std::map<std::string, std::string>& files);

}  // namespace support
