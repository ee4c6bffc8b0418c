/*
 * Starts a program in a session of its own and leaves a detached thread to wait for its end.
 */
#include "platform/desktop/launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/log.h"

namespace platform {
namespace {

/// The child gets a session of its own, so that Ctrl-C on the game spares the browser, and none of our files.
int SpawnApart(pid_t& child, char* const* arguments) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Closes descriptors from 3 upwards; standard output and error stay shared with the game.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    // The error number is the return value itself, with 0 for success, so the clean-up calls below
    // cannot disturb it.
    const int error = posix_spawnp(&child, arguments[0], &files, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    return error;
}

// Without this wait, an ended child would stay in the process table as a zombie while the game
// runs.
void Reap(pid_t child) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
}

}  // namespace

void Launch(std::vector<std::string> command) {
    // These point into `command`, which must stay unchanged until the spawn returns. The list has
    // to end with a null pointer.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (const int error = SpawnApart(child, arguments.data())) {
        return LogError("Cannot start {}: {}", command.front(), std::strerror(error));
    }
    std::thread(Reap, child).detach();
}

}  // namespace platform
