/// Turns a plan into a content folder, redoing only what has changed since the last time.
#pragma once

#include <functional>
#include <string>

#include "bake/oven/job.h"

namespace bake {

struct OvenSettings {
    /// The content folder. The results of the jobs are kept in its ".cache".
    std::string out;
    /// Tells one build of the baker from another.
    std::string bakerVersion;
    unsigned threads = 1;
    /// Hears of each job as it finishes, one call at a time.
    std::function<void(int done, int total, const std::string& job)> onProgress;
};

/// Returns how many jobs had to run. When a job fails, throws and leaves the published files as they were.
int Bake(const Plan& plan, const OvenSettings& settings);

}  // namespace bake
