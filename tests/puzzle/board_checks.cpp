/*
 * Gives the puzzle tests readings of the game in play and steps that take a player through
 * restarting, leaving and relaunching. The readings go through the game's global objects, so a
 * puzzle must be open when they are called.
 */
#include "board_checks.h"

#include <cmath>
#include <numeric>

#include "core/game_director.h"
#include "core/model/progress.h"
#include "puzzle/input_manager.h"
#include "puzzle/power_up_manager.h"
#include "puzzle/tray_cell.h"

namespace support {

using namespace quillory;

testing::AssertionResult IsAt(Vec2 point, Vec2 expected) {
    if (glm::distance(point, expected) < 0.1f) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("({}, {}) is not ({}, {})", point.x, point.y, expected.x, expected.y);
}

int Progress() {
    const GameDirector& director = Director();
    const float share = Game().progressModel->GetProgress(director.puzzleType, director.rotationEnabled,
                                                          director.timerEnabled);
    // The model keeps a share of the whole, so it is turned back into a count of pieces. Rounding
    // matters: 1/42 times 42 may come out just under 1, which a plain cast would make 0.
    return static_cast<int>(std::lround(share * static_cast<float>(TheBoard().PieceCount())));
}

std::vector<int> Ids(int first, int last) {
    // Both ends count, so Ids(0, 41) has 42 entries.
    std::vector<int> ids(last - first + 1);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

float ViewScale() {
    return QLInputManager::Instance()->BorderCanvasContainer->Scale().x;
}

// Takes the end of the blackout as the end of the tool. Called before the blackout is up, it
// returns at once.
void AwaitCollected(Player& player) {
    player.WaitUntil("the collect tool has ended",
                     [] { return !Game().PowerUpManager().Blackout->ActiveSelf(); });
}

void Restart(Player& player) {
    ChooseInPauseMenu(player, "RESTART");
    AnswerWith(player, "YES");
    player->Wait(0.5);
}

void Leave(Player& player) {
    player->Back();
    player.TapText("YES");
    player.WaitFor("/Canvas - Collection");
}

void RelaunchAndContinue(Player& player, PuzzleChoice choice) {
    player->Pause();
    player.KillAndRelaunch();
    ContinuePuzzle(player, choice);
}

}  // namespace support
