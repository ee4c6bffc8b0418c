/// What a developer does to reach the hidden panel.
#pragma once

#include <string>

#include "support/player.h"

namespace support {

/// Taps where the left button lies for each "l", and the right one for each "r", whether they are there or
/// not.
void TapHiddenButtons(Player& player, const std::string& sequence);

}  // namespace support
