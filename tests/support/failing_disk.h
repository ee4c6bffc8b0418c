/// Makes the disk fail for real, at the system call.
#pragma once

#include <functional>
#include <vector>

namespace support {

/// The system calls that make up one step of writing a file.
struct DiskStep {
    const char* name;
    std::vector<int> calls;
    /// Calls whose third argument, a write's length, is below this go through.
    unsigned fromLength = 0;
};

/// Shorter writes never fail, because the sanitizers rely on their own.
constexpr unsigned FAILING_WRITE_BYTES = 4096;

extern const DiskStep CREATING, WRITING, SYNCING, RENAMING;

/// Runs `work` on a thread for which `step` fails with `errorNumber`.
void WhileFailing(const DiskStep& step, int errorNumber, const std::function<void()>& work);

/// Runs `work` in a child process that dies on reaching `step`, and answers whether it did.
bool KilledAt(const DiskStep& step, const std::function<void()>& work);

}  // namespace support
