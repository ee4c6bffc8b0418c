/// What a player does with the menus that lie over the board. Each step returns once its menu is at rest.
#pragma once

#include <string>

#include "support/player.h"

namespace support {

inline constexpr const char* WINNER_PANEL = "/Static Canvas/Parent/PuzzleCongratulationScreen";
inline constexpr const char* PREVIEW_WINDOW = "/Static Canvas/Preview Window";

void OpenPauseMenu(Player& player);
/// Opens the pause menu and taps "MUSIC", "BACKGROUND", "RESTART" or "EXIT".
void ChooseInPauseMenu(Player& player, const std::string& entry);
void OpenEyeMenu(Player& player);
/// Opens the eye menu and taps "PREVIEW", "EDGES" or "COLLECT".
void ChooseInEyeMenu(Player& player, const std::string& entry);
/// Taps a button of the message popup and waits for the popup to go.
void AnswerWith(Player& player, const std::string& caption);
/// Waits for the winner panel and for the end of its animation.
void AwaitWinnerPanel(Player& player);

}  // namespace support
