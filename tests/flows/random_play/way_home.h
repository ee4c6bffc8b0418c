/// The way out of whatever state random play has left, by what any player would try.
#pragma once

#include "support/player.h"

namespace support {

enum class WayOut { BackKey, Buttons };

/// Throws unless the home screen comes up with its buttons within reach. No finger may be down.
void FindWayHome(Player& player, WayOut way);

/// From the home screen: throws unless the store opens and closes, and a picture can be chosen.
void TryTheMenus(Player& player);

}  // namespace support
