/// Makes the disk fail for real, at the system call, in a child process that cannot harm the test.
#pragma once

#include <functional>
#include <vector>

namespace support {

/// The system calls that make up one step of writing a file.
struct DiskStep {
    const char* name;
    std::vector<int> calls;
};

extern const DiskStep CREATING, WRITING, SYNCING, RENAMING;

/// In place of an error number: the process dies on reaching the step.
constexpr int KILLED = -1;

/// Runs `work` in a child in which `step` fails with `errorNumber`, and answers whether `work` returned true.
bool WhileFailing(const DiskStep& step, int errorNumber, const std::function<bool()>& work);

}  // namespace support
