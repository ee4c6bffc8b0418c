/// What a player does on the home screen and with the menu hub's panels.
#pragma once

#include "support/player.h"

namespace support {

inline constexpr const char* HOME_SCREEN = "/Canvas - Collection/Home Screen";
inline constexpr const char* SETTINGS_PANEL = "/Canvas - Popup/Panel - Settings";
inline constexpr const char* PROFILE_PANEL = "/Canvas - Popup/Panel - Profile/Container";

/// Waits, from the launch if need be, until the home screen's three buttons have flown in.
void ReachHome(Player& player);
/// Each starts at or before the home screen, and returns once that has gone.
void PressPlay(Player& player);
void PressShop(Player& player);

/// Each returns when its panel has come to rest.
void OpenSettings(Player& player);
void OpenProfile(Player& player);
/// Waits until no popup of the hub is sliding.
void AwaitHub(Player& player);

}  // namespace support
