#include "layers/layers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <stdexcept>

namespace layers {

const std::vector<std::vector<std::string>>& Rows() {
    // Kept in step with the map in ARCHITECTURE.md.
    static const std::vector<std::vector<std::string>> rows = {
        {"scenes"},          {"app"},  {"store", "menus", "puzzle_screens", "puzzle"},
        {"net", "services"}, {"core"}, {"engine"},
        {"platform"},
    };
    return rows;
}

std::string UpwardInclude::Describe() const {
    return file.generic_string() + ":" + std::to_string(line) + ": " + from + " includes " + to +
           ", a layer above it";
}

namespace {

std::map<std::string, int> RowOfFolder() {
    std::map<std::string, int> rowOf;
    for (int row = 0; row < static_cast<int>(Rows().size()); ++row) {
        for (const std::string& folder : Rows()[row]) rowOf[folder] = row;
    }
    return rowOf;
}

bool IsSource(const std::filesystem::path& path) {
    const auto extension = path.extension();
    return extension == ".h" || extension == ".cpp";
}

/// The part of `source` that an include names, as the compiler finds it: a quoted name that starts with
/// ".." or that exists beside its includer is read from there, and any other from `source`. Empty when the
/// include leaves `source`.
std::filesystem::path IncludedPath(const std::filesystem::path& source, const std::filesystem::path& includer,
                                   const std::string& name, bool quoted) {
    const std::filesystem::path named(name);
    if (quoted) {
        const std::filesystem::path beside = (includer.parent_path() / named).lexically_normal();
        if (*named.begin() == ".." || std::filesystem::exists(source / beside)) {
            return *beside.begin() == ".." ? std::filesystem::path() : beside;
        }
    }
    return named.lexically_normal();
}

}  // namespace

std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& source) {
    const std::map<std::string, int> rowOf = RowOfFolder();
    static const std::regex include(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
    std::vector<UpwardInclude> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        const std::filesystem::path relative = entry.path().lexically_relative(source);
        if (std::distance(relative.begin(), relative.end()) < 2) continue;
        const std::string folder = relative.begin()->string();
        const auto own = rowOf.find(folder);
        if (own == rowOf.end()) {
            throw std::runtime_error("src/" + folder + " has no place among the layers");
        }
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (!std::regex_search(text, match, include)) continue;
            const std::filesystem::path included =
                IncludedPath(source, relative, match[2].str(), match[1].str() == "\"");
            if (included.empty()) continue;
            if (std::distance(included.begin(), included.end()) < 2) {
                // A file at the top, beside main.cpp, sits above every row.
                if (std::filesystem::exists(source / included)) {
                    found.push_back({relative, line, folder, included.generic_string()});
                }
                continue;
            }
            const auto target = rowOf.find(included.begin()->string());
            if (target != rowOf.end() && target->second < own->second) {
                found.push_back({relative, line, folder, target->first});
            }
        }
    }
    std::ranges::sort(found, [](const UpwardInclude& a, const UpwardInclude& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return found;
}

}  // namespace layers
