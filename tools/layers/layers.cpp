#include "layers/layers.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>

namespace layers {

const std::vector<std::string>& Rows() {
    // The map in ARCHITECTURE.md lists the same rows in the same order, as a test of this check holds.
    static const std::vector<std::string> rows = {
        "scenes",  "app", "menus",    "store", "puzzle", "puzzle_screens",
        "widgets", "net", "services", "core",  "engine", "platform",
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
    for (int row = 0; row < static_cast<int>(Rows().size()); ++row) rowOf[Rows()[row]] = row;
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

/// An include of `file` (relative to the folder checked, in the row folder `folder`) on `line`, which names
/// `included` as the compiler finds it.
using IncludeVisitor = std::function<void(const std::filesystem::path& file, int line,
                                          const std::string& folder, const std::filesystem::path& included)>;

/// Every include of every source below `source` that stays inside it, from the files in the rows' folders.
void VisitIncludes(const std::filesystem::path& source, const IncludeVisitor& visit) {
    const std::map<std::string, int> rowOf = RowOfFolder();
    static const std::regex include(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        const std::filesystem::path relative = entry.path().lexically_relative(source);
        if (std::distance(relative.begin(), relative.end()) < 2) continue;
        const std::string folder = relative.begin()->string();
        if (!rowOf.contains(folder))
            throw std::runtime_error("src/" + folder + " has no place among the layers");
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (!std::regex_search(text, match, include)) continue;
            const std::filesystem::path included =
                IncludedPath(source, relative, match[2].str(), match[1].str() == "\"");
            if (!included.empty()) visit(relative, line, folder, included);
        }
    }
}

}  // namespace

std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& source) {
    const std::map<std::string, int> rowOf = RowOfFolder();
    std::vector<UpwardInclude> found;
    VisitIncludes(source, [&](const std::filesystem::path& file, int line, const std::string& folder,
                              const std::filesystem::path& included) {
        if (std::distance(included.begin(), included.end()) < 2) {
            // A file at the top, beside main.cpp, sits above every row.
            if (std::filesystem::exists(source / included)) {
                found.push_back({file, line, folder, included.generic_string()});
            }
            return;
        }
        const auto target = rowOf.find(included.begin()->string());
        if (target != rowOf.end() && target->second < rowOf.at(folder)) {
            found.push_back({file, line, folder, target->first});
        }
    });
    std::ranges::sort(found, [](const UpwardInclude& a, const UpwardInclude& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return found;
}

std::vector<std::vector<std::string>> FindRings(const std::filesystem::path& source) {
    std::map<std::string, std::set<std::string>> reaches;
    VisitIncludes(source, [&](const std::filesystem::path&, int, const std::string& folder,
                              const std::filesystem::path& included) {
        const std::string target = included.begin()->string();
        if (target != folder && std::distance(included.begin(), included.end()) > 1 &&
            std::filesystem::is_directory(source / target)) {
            reaches[folder].insert(target);
        }
    });
    // Each folder comes to reach all that its includes lead to, however far.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto& [folder, reached] : reaches) {
            for (const std::string& next : std::set<std::string>(reached)) {
                for (const std::string& further : reaches[next]) grew |= reached.insert(further).second;
            }
        }
    }
    std::vector<std::vector<std::string>> rings;
    std::set<std::string> placed;
    for (const auto& [folder, reached] : reaches) {
        if (placed.contains(folder) || !reached.contains(folder)) continue;
        std::vector<std::string> ring;
        for (const std::string& other : reached) {
            if (reaches[other].contains(folder) && placed.insert(other).second) ring.push_back(other);
        }
        rings.push_back(std::move(ring));
    }
    return rings;
}

}  // namespace layers
