/*
 * Forks a child, has it put a seccomp filter on itself and run the work, and reads the answer from
 * its exit status. The filter lasts as long as the process, so the parent never installs one. What
 * the work changes in memory is lost with the child.
 */
#include "failing_disk.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <stdexcept>

namespace support {

const DiskStep CREATING{"creating", {SYS_openat}};
const DiskStep WRITING{"writing", {SYS_write}};
const DiskStep SYNCING{"syncing", {SYS_fsync}};
#ifdef SYS_rename
const DiskStep RENAMING{"renaming", {SYS_rename, SYS_renameat, SYS_renameat2}};
#else
const DiskStep RENAMING{"renaming", {SYS_renameat, SYS_renameat2}};
#endif

namespace {

// CouldNotFilter stays clear of 0 and 1, so a failed setup cannot pass for an answer of `work`.
enum ChildStatus { ReturnedTrue, ReturnedFalse, CouldNotFilter = 100 };

bool Intercept(const DiskStep& step, int errorNumber) {
    const unsigned outcome =
        errorNumber == KILLED ? SECCOMP_RET_KILL_PROCESS : SECCOMP_RET_ERRNO | errorNumber;
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const unsigned call : step.calls) {
        // A match falls through to the return that follows, and another number skips that one
        // instruction. RENAMING with three calls thus makes 1 + 3 * 2 + 1 = 8 instructions.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, outcome));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    // Not dumpable, so that a kill leaves no core file.
    return prctl(PR_SET_DUMPABLE, 0) == 0 && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// An exception out of `work` meets noexcept and aborts the child, which WhileFailing reports as
// false, like a kill.
[[noreturn]] void RunChild(const DiskStep& step, int errorNumber,
                           const std::function<bool()>& work) noexcept {
    if (!Intercept(step, errorNumber)) _exit(CouldNotFilter);
    // _exit leaves alone the exit handlers and stream buffers that fork copied from the parent.
    _exit(work() ? ReturnedTrue : ReturnedFalse);
}

}  // namespace

bool WhileFailing(const DiskStep& step, int errorNumber, const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) RunChild(step, errorNumber, work);
    int status = 0;
    if (waitpid(child, &status, 0) != child || (WIFEXITED(status) && WEXITSTATUS(status) == CouldNotFilter)) {
        throw std::runtime_error("cannot run a child with its system calls filtered");
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == ReturnedTrue;
}

}  // namespace support
