/// Files as the baker wants them: readable by any web server, and an error when one is missing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);
void MakeParentFolder(const std::string& path);

/// Every file at any depth, relative to `folder` and sorted; none for a missing folder.
std::vector<std::string> FilesBelow(const std::string& folder);

/// A short text that changes when the bytes do. No defence against someone who wants a collision.
std::string Fingerprint(std::string_view bytes);

}  // namespace bake
