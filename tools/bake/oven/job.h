/// The unit of baking. A job writes files under the names that they have in the content folder:
///
///     builtin/art/logo.png                        a plain file
///     builtin/otherAssets.zip/Backgrounds/d.jpg   an entry of a zip, which many jobs may fill together
///     work/lake.jpg                               not published: only for the jobs that need this one
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The built-in archives, as the start of an output name.
inline const std::string OTHER_ASSETS = "builtin/otherAssets.zip/";
inline const std::string HD_ASSETS = "builtin/assets-HD.zip/";
inline const std::string SD_ASSETS = "builtin/assets-NHD.zip/";

/// Where a running job puts its files, and finds those of the jobs that it needs.
class Workspace {
public:
    Workspace(std::string folder, std::vector<std::string> neededFolders);

    void Write(const std::string& name, std::string_view bytes) const;
    /// The full path of an output that another program is to write. Its folder exists.
    std::string Path(const std::string& name) const;
    /// The full path of an output of one of the needed jobs. Throws when none of them made it.
    std::string Needed(const std::string& name) const;

private:
    std::string folder;
    std::vector<std::string> neededFolders;
};

/// A job runs again only when the baker, its inputs, its recipe or a job that it needs has changed.
struct Job {
    /// Unique; shown in the progress.
    std::string name;
    /// Full paths of the files and folders that it reads.
    std::vector<std::string> inputs;
    /// Anything else that shapes the result, such as one line of a list.
    std::string recipe;
    /// Names of jobs, earlier in the plan, that must finish first.
    std::vector<std::string> needs;
    /// Runs beside other jobs, long after planning: capture by value. Fails by throwing.
    std::function<void(const Workspace&)> run;
};

/// Everything to be baked. Jobs start in the order in which they were added.
struct Plan {
    /// The folder of sources.
    std::string assets;
    std::vector<Job> jobs;

    std::string Asset(const std::string& name) const { return assets + "/" + name; }
    void Add(Job job) { jobs.push_back(std::move(job)); }
};

}  // namespace bake
