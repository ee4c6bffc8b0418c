/// What the puzzle's tests look at and do besides the shared steps.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "puzzle/game_play_manager.h"
#include "support/board_soundness.h"
#include "support/overlay_steps.h"
#include "support/puzzle_steps.h"

namespace support {

inline constexpr PuzzleChoice WITH_ROTATION{QLPuzzleType::x42, true};

using GroupList = std::vector<std::vector<int>>;

testing::AssertionResult IsAt(Vec2 point, Vec2 expected);

/// The counter of the game in play.
int Progress();
/// The ids from `first` up to and including `last`.
std::vector<int> Ids(int first, int last);
float ViewScale();

void AwaitCollected(Player& player);
void Restart(Player& player);
/// By the back key, which works whatever covers the buttons.
void Leave(Player& player);
/// Pauses, which saves, then kills the game and continues it.
void RelaunchAndContinue(Player& player, PuzzleChoice choice = {});

}  // namespace support
