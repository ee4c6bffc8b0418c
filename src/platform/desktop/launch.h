/// Starts other programs of the desktop.
#pragma once

#include <string>
#include <vector>

namespace platform {

/// Runs `command[0]` with the rest as its arguments, never through a shell, and does not wait for it.
/// The program may outlive the game. A failure to start it is logged.
void Launch(std::vector<std::string> command);

}  // namespace platform
