/*
 * Bakes a plan in steps that must keep their order: lock the cache, name a folder for each job by
 * a hash of what shapes it, run the jobs whose folder is missing, publish, then clear out old
 * folders. The existence of a folder is what marks a job as done, both from one bake to the next
 * and between the worker threads. A key takes in the keys of the needed jobs, so a change carries
 * on to the jobs that depend on it. The workers share the waiting list and the first error under
 * one mutex.
 */
#include "bake/oven/oven.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "bake/oven/files.h"
#include "bake/oven/publish.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// A job and the folder of its results. The folder is named after everything that shapes them and appears
/// only once it is complete, so a job whose folder exists has nothing to do.
struct Batch {
    // Points into the plan, whose job list must not change while batches exist.
    const Job* job = nullptr;
    std::string folder;
    std::vector<std::string> neededFolders;

    bool IsDone() const { return fs::exists(folder); }
    bool CanStart() const {
        return std::ranges::all_of(neededFolders, [](const auto& needed) { return fs::exists(needed); });
    }
};

/// Makes a second baker wait until this one has finished with the folder.
class FolderLock {
public:
    // Close-on-exec, because a program started by a job would otherwise inherit the handle and
    // could hold the lock after this baker had gone.
    explicit FolderLock(const std::string& folder) : handle(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (handle < 0 || flock(handle, LOCK_EX) != 0) throw std::runtime_error("cannot lock " + folder);
    }
    ~FolderLock() { close(handle); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int handle;
};

std::string StateOfInput(const std::string& path) {
    if (fs::is_directory(path)) {
        std::string state;
        for (const auto& name : FilesBelow(path)) state += StateOfInput(path + "/" + name);
        return state;
    }
    if (!fs::exists(path)) throw std::runtime_error("missing input " + path);
    // Size and time stand in for the contents, so touching a file is enough to run its jobs again.
    return fmt::format("{} {} {}\n", fs::path(path).filename().string(), fs::file_size(path),
                       fs::last_write_time(path).time_since_epoch().count());
}

std::vector<Batch> MakeBatches(const Plan& plan, const std::string& bakerVersion, const std::string& cache) {
    std::vector<Batch> batches;
    std::map<std::string, std::string> keys;
    for (const auto& job : plan.jobs) {
        Batch batch{.job = &job};
        auto state = fmt::format("{}\n{}\n{}\n", bakerVersion, job.name, job.recipe);
        for (const auto& input : job.inputs) state += StateOfInput(input);
        for (const auto& need : job.needs) {
            // Keys are filled in plan order, so a job placed after this one counts as unplanned
            // too.
            if (!keys.contains(need)) throw std::runtime_error(job.name + " needs an unplanned job: " + need);
            state += keys[need];
            batch.neededFolders.push_back(cache + "/" + keys[need]);
        }
        const auto key = Fingerprint(state);
        if (!keys.emplace(job.name, key).second) throw std::runtime_error("two jobs are named " + job.name);
        batch.folder = cache + "/" + key;
        batches.push_back(std::move(batch));
    }
    return batches;
}

/// Returns what went wrong, or nothing.
std::string Run(const Batch& batch) {
    try {
        const auto unfinished = batch.folder + ".unfinished";
        fs::remove_all(unfinished);
        // Made even for a job that writes nothing, since IsDone looks for the folder.
        fs::create_directory(unfinished);
        batch.job->run(Workspace(unfinished, batch.neededFolders));
        // Skipped when the job throws: what it wrote stays under the .unfinished name, which the
        // next attempt clears.
        fs::rename(unfinished, batch.folder);
        return {};
    } catch (const std::exception& error) {
        return batch.job->name + ": " + error.what();
    }
}

/// Hands the unfinished batches to a few threads, each batch once those that it needs are done.
class Queue {
public:
    Queue(const std::vector<Batch>& batches, const OvenSettings& settings) : settings(settings) {
        std::ranges::remove_copy_if(batches, std::back_inserter(waiting), &Batch::IsDone);
        total = static_cast<int>(waiting.size());
    }

    int RunAll() {
        std::vector<std::thread> workers;
        while (workers.size() < std::max(settings.threads, 1u)) workers.emplace_back(&Queue::Work, this);
        // After the joins no worker is left to touch firstError, so it is read without the mutex.
        for (auto& worker : workers) worker.join();
        if (!firstError.empty()) throw std::runtime_error(firstError);
        return total;
    }

private:
    void Work() {
        std::unique_lock lock(mutex);
        while (!waiting.empty() && firstError.empty()) {
            const auto next = std::ranges::find_if(waiting, &Batch::CanStart);
            if (next == waiting.end()) {
                // The missing folders are being made by other workers, as needs point only to
                // earlier jobs. Report runs under the mutex, so a folder that appears between the
                // check and this wait still brings a wake-up.
                finished.wait(lock);
                continue;
            }
            const auto batch = std::move(*next);
            waiting.erase(next);
            lock.unlock();
            const auto error = Run(batch);
            lock.lock();
            Report(*batch.job, error);
        }
    }

    void Report(const Job& job, const std::string& error) {
        // Later errors are dropped. The first one ends the loops in Work, though jobs already
        // running are left to finish.
        if (firstError.empty()) firstError = error;
        if (error.empty() && settings.onProgress) settings.onProgress(++done, total, job.name);
        // Wakes all, since one result may free several batches, and after an error or the last
        // batch the sleepers must leave.
        finished.notify_all();
    }

    const OvenSettings& settings;
    std::mutex mutex;
    std::condition_variable finished;
    std::list<Batch> waiting;
    std::string firstError;
    int done = 0;
    int total = 0;
};

void RemoveOtherResults(const std::string& cache, const std::set<std::string>& kept) {
    for (const auto& entry : fs::directory_iterator(cache)) {
        // Also sweeps up .unfinished folders. The paths match as text because both begin with the
        // same `cache` string.
        if (!kept.contains(entry.path())) fs::remove_all(entry);
    }
}

}  // namespace

int Bake(const Plan& plan, const OvenSettings& settings) {
    const auto out = fs::absolute(settings.out).string();
    const auto cache = out + "/.cache/jobs";
    fs::create_directories(cache);
    const FolderLock lock(cache);

    const auto batches = MakeBatches(plan, settings.bakerVersion, cache);
    const int jobsRun = Queue(batches, settings).RunAll();

    std::set<std::string> results;
    for (const auto& batch : batches) results.insert(batch.folder);
    // Not reached when a job failed, so the folders that did finish stay for the next bake.
    Publish(results, out, out + "/.cache/published");
    RemoveOtherResults(cache, results);
    return jobsRun;
}

}  // namespace bake
