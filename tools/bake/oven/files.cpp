/*
 * Reads, writes, lists and fingerprints files for the rest of the baker, and turns a failed read
 * or write into an exception that names the path.
 */
#include "bake/oven/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that did not open skips file_size, whose own error would come first; the read then
    // fails and throws below.
    std::string bytes(file ? fs::file_size(path) : 0, '\0');
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path);
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    MakeParentFolder(path);
    std::ofstream file(path, std::ios::binary);
    // Flushed here, since an error on closing in the destructor would go unseen.
    if (!file.write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path);
}

void MakeParentFolder(const std::string& path) {
    fs::create_directories(fs::absolute(path).parent_path());
}

std::vector<std::string> FilesBelow(const std::string& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder));
    }
    // Folders are walked in no fixed order, but job keys are hashed from this list.
    std::ranges::sort(names);
    return names;
}

std::string Fingerprint(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes));
}

}  // namespace bake
