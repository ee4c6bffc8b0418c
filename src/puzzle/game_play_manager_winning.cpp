#include "core/analytics.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/json.h"
#include "core/model/puzzle_states.h"
#include "core/sound_fx_manager.h"
#include "puzzle/board.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/game_state_manager.h"
#include "puzzle/piece_shadow.h"
#include "puzzle_screens/in_game_menu.h"
#include "puzzle_screens/timer.h"

namespace quillory {

namespace {

constexpr float SETTLE_SECONDS = 0.3f;
constexpr float CELEBRATION_SECONDS = 1.5f;

/// The sequence goes on when a pulse is at its brightest.
struct Pulse {
    float rise, fall, top;
};
constexpr Pulse FIRST_PULSE{0.2f, 0.4f, 1};
constexpr Pulse SECOND_PULSE{0.1f, 0.2f, 0.8f};
constexpr float NO_GLOW = 0.5f;

void ShowPulse(const Board& board, const Pulse& pulse) {
    board.ShowGlowOnTiles(pulse.rise, pulse.fall, pulse.top, NO_GLOW);
}

}  // namespace

void GamePlayManager::OnTileSnapped(Tile& snappedTile) {
    _board->UnselectGroup(snappedTile);
    for (const Tile* tile : _board->GroupOf(snappedTile)) tile->Shadow().OnMousePositionDeactive();
    _board->UpdateTilesInTilesPositionsArray(snappedTile);
    _board->AddTileToGroup(snappedTile);
    _board->CheckLockToBorders(snappedTile);
    _board->RepositionSortGroups(snappedTile);
    try {
        CheckWinScenario();
    } catch (const std::exception& failure) {
        LogError("Check Win Scenario Issue : {}", failure.what());
    }
}

void GamePlayManager::CheckWinScenario() {
    if (_isGameCompleted || !_board->IsCompleted()) return;
    RecordWin();
    Tile& firstTile = _board->TileAt(0);
    const Vec2 settlePoint = Cell(_board->pieceHorizontalDistance / 2);
    if (firstTile.Position() == settlePoint && firstTile.rotation == 0) return FinishGameActivities();
    SettlePicture(firstTile, settlePoint);
}

/// Ahead of the settle: the last join has ended the game in the progress record, so from then on leaving or
/// losing power must find the win on disk.
void GamePlayManager::RecordWin() {
    GameDirector& director = Director();
    _isGameCompleted = true;
    QLConstants::IS_WON = true;
    StopClockAtTheWin();
    const bool timed = director.timerEnabled && timer->TimeElapsed > 0;
    director.puzzleStates->MarkAsCompleted({director.puzzleType, director.currentPuzzleID,
                                            director.rotationEnabled,
                                            timed ? timer->TimeElapsed : QLPuzzleCompleted::UNTIMED});
    director.GameStateManager()->SaveGameState();
}

/// The winner panel and the profile show the time on record, so the clock stops here rather than when the
/// panel comes, and keeps the time to the digits that the record is written with.
void GamePlayManager::StopClockAtTheWin() {
    timer->StopTimer();
    timer->TimeElapsed = JsonNode(timer->TimeElapsed).AsFloat();
}

void GamePlayManager::SettlePicture(Tile& firstTile, Vec2 settlePoint) {
    _board->SelectGroup(firstTile);
    for (const Ref<Tile>& tile : _board->tiles) tile->rotation = 0;
    firstTile.Shadow().RestCarriedShadows();
    snapTime = SETTLE_SECONDS;
    Tween(firstTile.Owner()).TurnTo(0, snapTime).Ease(Ease::QuadOut);
    Tween(firstTile.Owner())
        .Move(settlePoint, snapTime)
        .Ease(Ease::QuadOut)
        .Then(&GamePlayManager::FinishGameActivities);
}

void GamePlayManager::FinishGameActivities() {
    ShowPulse(*_board, FIRST_PULSE);
    Invoke(&GamePlayManager::ShowCongratulationsScreen, FIRST_PULSE.rise);
    if (auto* menu = FindComponent<QLInGameMenuController>()) menu->DisableInGameMenu();
    Report(QLAnalytics::PuzzleCompletedEvent);
}

void GamePlayManager::ShowCongratulationsScreen() {
    if (Object* music = FindObject(SoundFxManager::MUSIC_OBJECT))
        Tween(*music).Volume(0, CELEBRATION_SECONDS);
    Sounds().PlayPuzzleCompletion1();
    ParticleEffect->SetActive(true);
    Invoke(&GamePlayManager::WinnerScreen, CELEBRATION_SECONDS);
}

void GamePlayManager::WinnerScreen() {
    ShowPulse(*_board, SECOND_PULSE);
    Invoke(&GamePlayManager::WinnerScreenAfterSecondGlow, SECOND_PULSE.rise);
}

void GamePlayManager::WinnerScreenAfterSecondGlow() {
    winnerScreen->SetActive(true);
}

/// The win stays on record; only its celebration ends.
void GamePlayManager::UndoWin() {
    _isGameCompleted = false;
    QLConstants::IS_WON = false;
    CancelInvoke(&GamePlayManager::ShowCongratulationsScreen);
    CancelInvoke(&GamePlayManager::WinnerScreen);
    CancelInvoke(&GamePlayManager::WinnerScreenAfterSecondGlow);
    ShowBoard();
    referenceImage->Owner().SetActive(false);
    ParticleEffect->SetActive(false);
    winnerScreen->SetActive(false);
}

}  // namespace quillory
