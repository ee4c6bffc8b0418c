/*
 * Maps output names to paths: a job's own go below its folder, while those of the jobs it needs
 * are looked up in theirs.
 */
#include "bake/oven/job.h"

#include <filesystem>
#include <stdexcept>

#include "bake/oven/files.h"

namespace bake {

Workspace::Workspace(std::string folder, std::vector<std::string> neededFolders)
    : folder(std::move(folder)), neededFolders(std::move(neededFolders)) {}

void Workspace::Write(const std::string& name, std::string_view bytes) const {
    WriteFile(Path(name), bytes);
}

std::string Workspace::Path(const std::string& name) const {
    auto path = folder + "/" + name;
    MakeParentFolder(path);
    return path;
}

std::string Workspace::Needed(const std::string& name) const {
    // Searched in the order of the job's `needs`; the first folder that has the name wins.
    for (const auto& needed : neededFolders) {
        if (std::filesystem::exists(needed + "/" + name)) return needed + "/" + name;
    }
    throw std::runtime_error("none of the jobs that it needs made " + name);
}

}  // namespace bake
