/// A fixture with a timed 42-piece puzzle in play, and what its tests ask of the board.
#pragma once

#include <gtest/gtest.h>

#include "core/game_director.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/input_manager.h"
#include "puzzle_screens/timer.h"
#include "support/overlay_steps.h"
#include "support/puzzle_steps.h"

namespace quillory {

class Playing : public testing::Test {
protected:
    static constexpr PuzzleChoice TIMED{QLPuzzleType::x42, false, true};

    explicit Playing(support::PlayerSetup setup = {}) : player(std::move(setup)) {
        support::StartPuzzle(player, TIMED);
    }

    bool ClockRuns() {
        const float before = Game().timer->TimeElapsed;
        player->Wait(0.5);
        return Game().timer->TimeElapsed > before + 0.4f;
    }
    static Object& View() { return *QLInputManager::Instance()->BorderCanvasContainer; }

    /// Leaves by the pause menu and comes back to the same game.
    void LeaveAndContinue() {
        support::ChooseInPauseMenu(player, "EXIT");
        support::ContinuePuzzle(player, TIMED);
    }

    /// Two fingers about `centre`, from one distance apart to another.
    void Pinch(Vec2 centre, float from, float to) {
        const Vec2 start{from / 2, 0}, end{to / 2, 0};
        player->Down(0, centre - start);
        player->Down(1, centre + start);
        player.Slide(1, centre + start, centre + 2.0f * end - start);
        player->Up(1, centre + 2.0f * end - start);
        player->Up(0, centre - start);
    }

    support::Player player;
};

}  // namespace quillory
