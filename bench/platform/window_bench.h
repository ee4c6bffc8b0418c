/// The game in a window of its own display, measured from outside: what the game and the X server cost.
#pragma once

#include <string>

namespace bench {

/// Given first, with a data folder, it makes the benchmark program the game that the measure looks at.
inline constexpr const char* WINDOWED_GAME_OPTION = "--windowed-game";

/// Opens a large board in a real window and plays on until it is closed.
int RunWindowedGame(const std::string& dataFolder);

}  // namespace bench
