/// Running the outside programs that render art and sound.
#pragma once

#include <string>
#include <vector>

namespace bake {

/// Runs `arguments[0]`, found on the PATH, with no shell and no input. Returns all that it printed on
/// either stream. Throws, quoting that, when it cannot start or does not exit with status 0.
std::string RunProgram(const std::vector<std::string>& arguments);

}  // namespace bake
