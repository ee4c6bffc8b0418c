/*
 * Makes chosen system calls fail by installing a seccomp filter just before running a test's work.
 * A filter cannot be taken off again, so each run gets a thread or a child process of its own. On
 * the thread the calls return an error number and the work goes on; in the child the first one
 * kills the process, and the parent reads the signal that ended it.
 */
#include "support/failing_disk.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <future>
#include <stdexcept>

namespace support {

const DiskStep CREATING{"creating", {SYS_openat}};
const DiskStep WRITING{"writing", {SYS_write}, FAILING_WRITE_BYTES};
const DiskStep SYNCING{"syncing", {SYS_fsync}};
#ifdef SYS_rename
const DiskStep RENAMING{"renaming", {SYS_rename, SYS_renameat, SYS_renameat2}};
#else
const DiskStep RENAMING{"renaming", {SYS_renameat, SYS_renameat2}};
#endif

namespace {

/// The filter binds the calling thread alone, for the rest of its life.
void Intercept(const DiskStep& step, unsigned outcome) {
    // The third argument is tested first: at a `fromLength` of 4096 a write of 100 bytes is
    // allowed here, while one of 5000 goes on to the call numbers. A `fromLength` of 0 lets
    // nothing through early.
    std::vector<sock_filter> filter{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, step.fromLength, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    for (const unsigned call : step.calls) {
        // A match falls through to `outcome`; anything else skips it, to the next call's test or
        // the final allow.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, outcome));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        throw std::runtime_error("cannot filter system calls");
    }
}

// NOLINTNEXTLINE(bugprone-exception-escape): an exception must end the child, not return into the test.
[[noreturn]] void RunDoomed(const DiskStep& step, const std::function<void()>& work) noexcept {
    // Leaves no core file.
    prctl(PR_SET_DUMPABLE, 0);
    Intercept(step, SECCOMP_RET_KILL_PROCESS);
    work();
    _exit(0);
}

}  // namespace

void WhileFailing(const DiskStep& step, int errorNumber, const std::function<void()>& work) {
    auto finished = std::async(std::launch::async, [&] {
        Intercept(step, SECCOMP_RET_ERRNO | errorNumber);
        work();
    });
    // Rethrows here whatever `work` threw on its thread.
    finished.get();
}

bool KilledAt(const DiskStep& step, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) RunDoomed(step, work);
    int status = 0;
    // Work that never reaches the step exits with 0, so no signal is found and the answer is
    // false.
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS;
}

}  // namespace support
