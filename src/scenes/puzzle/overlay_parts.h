/// The parts of the puzzle's overlay, and the few shapes that they share.
#pragma once

#include "puzzle/input_manager.h"
#include "puzzle_screens/in_game_menu.h"
#include "scenes/kit/kit.h"
#include "scenes/puzzle/puzzle_scene.h"

namespace quillory::overlay {

using Menu = QLInGameMenuController;

inline constexpr float TRAY_WIDTH = QLInputManager::TRAY_WIDTH;
/// The top bar's flap and the menu button share the room at the top of the tray's strip.
inline constexpr Vec2 TOP_BUTTON_SIZE{TRAY_WIDTH / 2, 136};

/// Dresses a button with a rounded face, which it answers.
Object& ButtonFace(Button& button, Insets insets, kit::Tone tone);
/// A button in the room at the bottom of the tray's strip.
Button& EyeButton(Object& canvas, std::string name, Icon icon, kit::Tone tone);
/// A rounded face that fills `parent`, with an icon over a small caption.
Object& TileFace(Object& parent, std::string name, kit::Tone tone, Icon icon, std::string caption);
Button& TileButton(Object& parent, std::string name, const kit::Spot& spot, Icon icon, std::string caption);

void AddPinchHint(const PuzzleStage& stage);
void AddPreview(const PuzzleStage& stage, Menu& menu);
void AddTopBar(Object& canvas, Menu& menu);
void AddWinnerPanel(const PuzzleStage& stage);
void AddBlackout(Object& canvas, Menu& menu);
void AddEyeMenu(const PuzzleStage& stage, Menu& menu);
void AddPauseMenu(Object& canvas, Menu& menu);
void AddPushBackDialog(Object& canvas, Menu& menu);
void AddMusicPanel(Object& canvas, Menu& menu);
void AddBackgroundPanel(const PuzzleStage& stage, Menu& menu);
void BuildBackgroundCell(Object& cell);

}  // namespace quillory::overlay
