/*
 * Starts a program with both of its output streams on one pipe, reads the pipe to its end, and
 * only then collects the exit status. That order matters: a program that fills the pipe blocks
 * until someone reads, so waiting for it first could hang.
 */
#include "bake/oven/program.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace bake {
namespace {

/// Returns 0 or an error number.
int Spawn(const std::vector<std::string>& arguments, int output, pid_t& child) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The pipe's own handles are close-on-exec but these copies are not, so they are all that the
    // program keeps of it.
    posix_spawn_file_actions_adddup2(&streams, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, output, STDERR_FILENO);
    const int error = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    return error;
}

std::string ReadToEnd(int input) {
    std::string text;
    char block[4096];
    for (ssize_t count; (count = read(input, block, sizeof block)) > 0;) text.append(block, count);
    return text;
}

bool Succeeds(pid_t child) {
    int status = 0;
    // A program killed by a signal has no exit status and counts as failed.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string RunProgram(const std::vector<std::string>& arguments) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    pid_t child = 0;
    const int error = Spawn(arguments, ends[1], child);
    // While this end is open, the read below would never see the end of the pipe. If the program
    // did not start, no writer is left and the read ends at once.
    close(ends[1]);
    auto printed = ReadToEnd(ends[0]);
    close(ends[0]);

    if (error != 0) {
        throw std::system_error(error, std::generic_category(),
                                fmt::format("cannot start {} (./run build installs it)", arguments[0]));
    }
    if (!Succeeds(child)) {
        throw std::runtime_error(fmt::format("`{}` failed:\n{}", fmt::join(arguments, " "), printed));
    }
    return printed;
}

}  // namespace bake
