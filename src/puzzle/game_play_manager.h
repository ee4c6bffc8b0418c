/// The controller of one puzzle, from the cut to the winner panel.
#pragma once

#include "core/manager_slots.h"
#include "core/model/fwd.h"
#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/input/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "puzzle_screens/game_in_play.h"

namespace quillory {

class Board;
class FBListViewController;
class PinchZoomTutorial;
class PowerUpManager;
class QLBackgroundScrollViewController;
class Tile;
class Timer;

class GamePlayManager : public Component, public IQLPopupViewDelegate, public GameInPlay {
public:
    Ref<Image> DebugGrid;
    /// The whole picture, 1800 x 1536 units on every device. It lies hidden, for others to copy.
    Ref<Image> referenceImage;
    Ref<Object> winnerScreen;
    Ref<Object> ParticleEffect;
    Ref<FBListViewController> inventoryTiles;
    Ref<Camera> inventoryCamera;
    LayerMask inventoryMask = ALL_LAYERS;
    Ref<Timer> timer;
    Ref<QLBackgroundScrollViewController> bgList;
    Ref<Canvas> canvasSort;
    /// Draws the groups that fingers hold.
    Ref<Camera> mainCamera;
    Ref<Object> TouchDisablerObject;
    Ref<PinchZoomTutorial> TutorialScript;

    /// The seconds of the finished picture's settle.
    float snapTime = 0.5f;
    ProgressPtr progressModel;
    /// A piece is being pulled out of the tray.
    bool isPiece = false;
    bool boardStartAnimationRunning = true;
    /// The board is cut and restored. Until then there is nothing that may be saved.
    bool isGameLoaded = false;

    /// Like "Puzzle143_HD".
    static std::string BoardTemplateName(int pieceCount, bool isHD);

    quillory::Board& Board() const { return *_board; }
    quillory::PowerUpManager& PowerUpManager();
    /// From the last join on.
    bool GameCompleted() const { return _isGameCompleted; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void OnMappingComplete();
    /// Goes back to the menus and saves nothing.
    void AbandonPuzzle();
    void RestartBoard() override;
    void EndTutorial();
    void ShowBoard();
    void HideBoard();

    /// Files, joins and locks the group that `snappedTile` carried, and tests for the win.
    void OnTileSnapped(Tile& snappedTile);
    /// Raises the progress counter of the game in play by one.
    void CountProgress();
    bool IsDroppedOnInventory(Vec2 fingerPos) const;
    void TileCollected(Tile& tile);

    /// YES to leaving the puzzle.
    void OKButtonPressed() override;

    // What the puzzle's screens ask of the game.
    quillory::Timer& PlayTimer() override;
    QLBackgroundScrollViewController& Backgrounds() override;
    Image& ReferenceImage() override { return *referenceImage; }
    bool PowerUpAnimationCompleted() override;
    void FitToScreen() override;
    bool AnyGroupAttachedToFinger() override;

private:
    /// An analytics event with the pack, the picture, the piece count and the rotation option.
    using PuzzleEvent = void (*)(const std::string&, const std::string&, const std::string&,
                                 const std::string&);

    void FindOrCreateProgress();
    void SetProgress(int count);
    void InitializeBoard();
    void ShowDebugGrid();
    void ContinueSavedGame();
    void StartClock(float secondsSpent);
    Task AnimateBoard();
    void EnableTouch();
    void InitializeBackgrounds();
    void SaveState();
    static void Report(PuzzleEvent event);
    void OnBackKey();

    void CheckWinScenario();
    void RecordWin();
    void StopClockAtTheWin();
    void SettlePicture(Tile& firstTile, Vec2 settlePoint);
    void FinishGameActivities();
    void ShowCongratulationsScreen();
    void WinnerScreen();
    void WinnerScreenAfterSecondGlow();
    void UndoWin();

    Ref<Object> _boardTiles;
    Ref<quillory::Board> _board;
    Ref<quillory::PowerUpManager> _powerUpManager;
    bool _loadFromPreviousState = false;
    bool _isGameCompleted = false;
};

/// The game in play. Throws outside the puzzle scene.
GamePlayManager& Game();

template <>
struct ManagerSlot<Slot::GamePlay> {
    using type = GamePlayManager;
};

}  // namespace quillory
