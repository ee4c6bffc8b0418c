/*
 * Merges the results of many jobs into the published files, rebuilding a file when it is missing
 * or its stamp no longer matches. The stamps form a tree that mirrors the published one, and
 * double as the list of what earlier bakes put there.
 */
#include "bake/oven/publish.h"

#include <filesystem>
#include <map>

#include "bake/oven/files.h"
#include "bake/oven/zip.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view UNPUBLISHED = "work/";
constexpr std::string_view INSIDE_ZIP = ".zip/";

/// The files behind one published file, by entry name. A plain file has one, with no name.
using Sources = std::map<std::string, std::string>;

/// The published file and the entry within it.
std::pair<std::string, std::string> SplitAtZip(const std::string& name) {
    // "builtin/otherAssets.zip/Backgrounds/d.jpg" gives "builtin/otherAssets.zip" and
    // "Backgrounds/d.jpg"; the slash between them is dropped.
    const auto found = name.find(INSIDE_ZIP);
    if (found == std::string::npos) return {name, ""};
    const auto entryStart = found + INSIDE_ZIP.size();
    return {name.substr(0, entryStart - 1), name.substr(entryStart)};
}

std::map<std::string, Sources> Gather(const std::set<std::string>& jobFolders) {
    std::map<std::string, Sources> files;
    for (const auto& folder : jobFolders) {
        for (const auto& name : FilesBelow(folder)) {
            if (name.starts_with(UNPUBLISHED)) continue;
            const auto [file, entry] = SplitAtZip(name);
            // Jobs may share a zip but not an entry. Two plain files of one name clash as well, on
            // the empty entry.
            const bool isNew = files[file].emplace(entry, folder + "/" + name).second;
            if (!isNew) throw std::runtime_error("two jobs make " + name);
        }
    }
    return files;
}

/// The paths are enough: a job's folder changes its name whenever its results may have changed.
std::string StampOf(const Sources& sources) {
    std::string paths;
    for (const auto& [entry, path] : sources) paths += path;
    return Fingerprint(paths);
}

void Replace(const std::string& path, const Sources& sources) {
    // Built next to its target, so that the rename swaps it in whole and a failed build leaves the
    // old file.
    const auto beside = path + ".new";
    MakeParentFolder(beside);
    fs::remove(beside);
    if (sources.contains("")) {
        fs::copy_file(sources.at(""), beside);
    } else {
        WriteZip(beside, sources);
    }
    fs::rename(beside, path);
}

}  // namespace

void Publish(const std::set<std::string>& jobFolders, const std::string& out, const std::string& stamps) {
    const auto files = Gather(jobFolders);
    for (const auto& [name, sources] : files) {
        const auto path = out + "/" + name;
        const auto stampPath = stamps + "/" + name;
        const auto stamp = StampOf(sources);
        if (fs::exists(path) && fs::exists(stampPath) && ReadFile(stampPath) == stamp) continue;
        Replace(path, sources);
        // Written last: if the bake stops before this, the stamp does not match and the file is
        // made again.
        WriteFile(stampPath, stamp);
    }
    // Only files with a stamp are removed, so anything else in the content folder stays. The stamp
    // goes second, so that a removal cut short is tried again.
    for (const auto& name : FilesBelow(stamps)) {
        if (files.contains(name)) continue;
        fs::remove(out + "/" + name);
        fs::remove(stamps + "/" + name);
    }
}

}  // namespace bake
