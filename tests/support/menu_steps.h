/// What a player does on the home screen and with the menu hub's panels.
#pragma once

#include "core/model/puzzle_type.h"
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
/// Answers the note that the store shows on a first visit, if it is up. PressShop does this itself.
void DismissWhatsNew(Player& player);

/// Each returns when its panel has come to rest.
void OpenSettings(Player& player);
void OpenProfile(Player& player);
/// Waits until no popup of the hub is sliding.
void AwaitHub(Player& player);

/// Gives a picture a progress record in which each of these games is a third done. It has no saved boards.
void SaveGames(const std::string& pictureId, const std::vector<quillory::QLDataModel::PuzzleChoice>& games);
/// From the home screen, for the first picture of the first pack's in-progress tab.
void OpenContinuePopup(Player& player);

}  // namespace support
