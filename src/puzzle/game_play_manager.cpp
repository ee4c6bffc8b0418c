/*
 * Takes one puzzle from loading to leaving. Awake enters the manager in the director, finds the
 * progress record and creates the board; Start reads the picture and hands it to the board to be
 * cut. OnMappingComplete then restores the saved game or starts a new one, and sets off the
 * autosave and the opening animation, at whose end touch is enabled. A restart keeps the same
 * board and takes back a win if there was one.
 */
#include "puzzle/game_play_manager.h"

#include "core/analytics.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/load_level.h"
#include "core/model/puzzle_states.h"
#include "core/popup_controller.h"
#include "core/sound_fx_manager.h"
#include "core/true_or_false.h"
#include "core/utility.h"
#include "engine/input/input.h"
#include "puzzle/board.h"
#include "puzzle/game_state_manager.h"
#include "puzzle/input_manager.h"
#include "puzzle/power_up_manager.h"
#include "puzzle/tile_handler.h"
#include "puzzle/tray.h"
#include "puzzle/tray_cell.h"
#include "puzzle_screens/backgrounds.h"
#include "puzzle_screens/in_game_menu.h"
#include "puzzle_screens/pinch_zoom_tutorial.h"
#include "puzzle_screens/timer.h"

namespace quillory {

namespace {

constexpr float SD_CANVAS_HEIGHT = 768;
/// What the loader gives for a picture that it cannot read.
constexpr int BLANK_PICTURE_SIDE = 2;
constexpr double BACKGROUNDS_DELAY_SECONDS = 2;
constexpr double AUTOSAVE_SECONDS = 60;
constexpr float OPENING_SECONDS = 1;
constexpr float OPENING_BOARD_SCALE = 0.94f;
constexpr float OPENING_BACKGROUND_SCALE = 1.2f;

}  // namespace

// Awake fills this slot, so another component can count on it from its Start on, but not in its
// own Awake.
GamePlayManager& Game() {
    return *Director().GamePlayManager;
}

Timer& GamePlayManager::PlayTimer() {
    return *timer;
}

QLBackgroundScrollViewController& GamePlayManager::Backgrounds() {
    return *bgList;
}

bool GamePlayManager::PowerUpAnimationCompleted() {
    return PowerUpManager().PowerUpAnimationCompleted();
}

void GamePlayManager::FitToScreen() {
    QLInputManager::Instance()->FitToScreen();
}

bool GamePlayManager::AnyGroupAttachedToFinger() {
    return QLInputManager::Instance()->AnyGroupAttachedToFinger();
}

PowerUpManager& GamePlayManager::PowerUpManager() {
    // Looked up on this same object at first use and kept. The qualified name is needed because
    // the method hides the class of the same name.
    if (!_powerUpManager) _powerUpManager = Owner().Get<quillory::PowerUpManager>();
    return *_powerUpManager;
}

void GamePlayManager::Awake() {
    GameDirector& director = Director();
    SetMultiTouch(true);
    director.GamePlayManager = this;
    // Update ignores the back key while this is false.
    director.isBackButtonEnabled = false;
    QLTileHandler::ForgetHeldGroups();

    // Must come before the next step, which asks the record whether this piece count, rotation and
    // timer setting has a game in progress.
    FindOrCreateProgress();
    _loadFromPreviousState = progressModel->IsPuzzleInProgress(director.puzzleType, director.rotationEnabled,
                                                               director.timerEnabled);
    // A new game starts at a count of one, the same base that a restart and a restored game use.
    if (!_loadFromPreviousState) CountProgress();

    InitializeBoard();
    if (director.DebugEnabled) ShowDebugGrid();
    referenceImage->SetTexture(Utility::RetriveImageTexture(director.puzzleImagePath));
}

void GamePlayManager::InitializeBoard() {
    const bool isHD = Utility::IsHDDevice();
    if (!isHD) canvasSort->SetReferenceHeight(SD_CANVAS_HEIGHT);
    _boardTiles = Instantiate(BoardTemplateName(PieceCount(Director().puzzleType), isHD), Owner().Child(0));
    _board = _boardTiles->Require<quillory::Board>();
    _boardTiles->SetAnchoredPosition(_board->playAreaOffset * _board->scaleFactor);
}

std::string GamePlayManager::BoardTemplateName(int pieceCount, bool isHD) {
    return fmt::format("Puzzle{}_{}", pieceCount, isHD ? "HD" : "SD");
}

/// Its picture repeats once a cell.
void GamePlayManager::ShowDebugGrid() {
    Object& grid = DebugGrid->Owner();
    const Vec2 tile = DebugGrid->GetTexture()->Size();
    grid.SetSize(tile * Vec2{_board->columns, _board->rows});
    // Stretches one repeat of the texture to one cell. With a 64 pixel texture and cells 256 wide,
    // seven columns give a size of 448 and a scale of 4, which covers 1792.
    grid.SetScale(Vec2(_board->CellSize()) / tile);
    grid.SetActive(true);
}

void GamePlayManager::Start() {
    if (Object* loader = FindWithTag(LoadLevel::TAG)) loader->Destroy();
    timer->HideTimer();

    platform::Bitmap picture = Utility::RetriveImageTextureHQ(Director().puzzleImagePath);
    if (picture.width <= BLANK_PICTURE_SIDE && picture.height <= BLANK_PICTURE_SIDE) {
        LogError("~~~ The picture \"{}\" is missing or damaged", Director().puzzleImagePath);
        Director().isPuzzleFileUnreadable = true;
        // Returns before the board is cut, so no clock or autosave is started for this picture.
        return AbandonPuzzle();
    }
    _board->MapTiles(std::move(picture));
    if (!_loadFromPreviousState) Report(QLAnalytics::PuzzleStartEvent);
}

// Takes back what Awake did for a new game: the count is cleared, and the record is dropped unless
// the picture has another game in progress. A game that was to be resumed keeps its record
// untouched.
void GamePlayManager::AbandonPuzzle() {
    GameDirector& director = Director();
    if (!_loadFromPreviousState) {
        SetProgress(0);
        if (!progressModel->IsAnyPuzzleInProgress())
            std::erase(director.puzzleStates->puzzles, progressModel);
    }
    director.isBackButtonEnabled = true;
    director.isGamePlayed = true;
    LoadScene(QLConstants::EMPTY_SCENE_1);
}

void GamePlayManager::OnMappingComplete() {
    // What the player asked for and what the record says must agree. Resuming without a game in
    // progress, or starting anew over one, ends the puzzle here, before the clock and the autosave
    // start.
    if (Director().isResumeGame != _loadFromPreviousState) return AbandonPuzzle();
    timer->OnRestart();
    if (_loadFromPreviousState) {
        ContinueSavedGame();
    } else {
        StartClock(0);
        Sounds().PlayPuzzlePieceMovement();
    }
    Invoke(&GamePlayManager::InitializeBackgrounds, BACKGROUNDS_DELAY_SECONDS);
    InvokeRepeating(&GamePlayManager::SaveState, AUTOSAVE_SECONDS, AUTOSAVE_SECONDS);
    StartTask(&GamePlayManager::AnimateBoard);
    // Set after the restore, since a pause that comes earlier must not save a half-built board
    // over the stored one.
    isGameLoaded = true;
    // The game was stopped between the last join and its record.
    if (_board->IsCompleted()) CheckWinScenario();
}

void GamePlayManager::ContinueSavedGame() {
    // Loading fills in the groups of the tiles, so the sorting and the count below have to follow
    // it. It also returns the seconds already played.
    StartClock(Director().GameStateManager()->LoadGameState(*_board, *progressModel));
    _board->SortGroupsForLoadedGameState();
    // A group bears the lowest id among its pieces, so one piece in each group has an id equal to
    // the group's, and the others stand for one join each. Groups {0, 1, 2} and {5, 6} give three
    // joined pieces and a progress of 4; a finished board of 42 gives 42.
    const auto hasJoined = [](const Ref<Tile>& tile) { return tile->groupId != tile->id; };
    SetProgress(1 + static_cast<int>(std::ranges::count_if(_board->tiles, hasJoined)));
}

void GamePlayManager::StartClock(float secondsSpent) {
    timer->StartTimer(secondsSpent);
    if (!Director().timerEnabled) timer->HideTimer();
}

Task GamePlayManager::AnimateBoard() {
    const Ref<QLInputManager> view = QLInputManager::Instance();
    Tween(*view->BorderCanvasContainer).Scale(Vec2(OPENING_BOARD_SCALE), OPENING_SECONDS).Ease(Ease::QuadOut);
    Tween(*view->BackgroundCanvasContainer)
        .Scale(Vec2(OPENING_BACKGROUND_SCALE), OPENING_SECONDS)
        .Ease(Ease::QuadOut);
    // Waits as long as the two tweens last, so that no finger can take a piece while the board is
    // still being scaled.
    co_await Seconds(OPENING_SECONDS);
    EnableTouch();
    boardStartAnimationRunning = false;
    TutorialScript->StartTutorial();
}

void GamePlayManager::EnableTouch() {
    TouchDisablerObject->SetActive(false);
}

void GamePlayManager::EndTutorial() {
    TutorialScript->DeactiveTutorial();
}

void GamePlayManager::InitializeBackgrounds() {
    bgList->InitializeListView();
}

void GamePlayManager::FindOrCreateProgress() {
    GameDirector& director = Director();
    if (!director.puzzleStates) director.puzzleStates = director.GameStateManager()->GetPuzzleStatesModel();
    progressModel = director.puzzleStates->GetProgressModel(director.currentPuzzleID);
    if (progressModel) return;
    progressModel = std::make_shared<QLProgressModel>(director.currentPuzzleID);
    // The list and this manager share the record, so later counts show in the states without being
    // copied back.
    director.puzzleStates->puzzles.push_back(progressModel);
}

void GamePlayManager::CountProgress() {
    const GameDirector& director = Director();
    progressModel->UpdateProgress(director.puzzleType, director.rotationEnabled, director.timerEnabled);
}

// The record can only be reset or raised by one here, so a count is reached by repetition. Zero
// leaves it reset.
void GamePlayManager::SetProgress(int count) {
    const GameDirector& director = Director();
    progressModel->ResetProgress(director.puzzleType, director.rotationEnabled, director.timerEnabled);
    for (int i = 0; i < count; ++i) CountProgress();
}

void GamePlayManager::SaveState() {
    Director().SaveGameState();
}

void GamePlayManager::OnApplicationPause(bool paused) {
    if (paused && isGameLoaded) SaveState();
}

void GamePlayManager::OnDisable() {
    UnloadUnusedAssets();
}

void GamePlayManager::Report(PuzzleEvent event) {
    const GameDirector& director = Director();
    event(director.puzzleImageSubcatName, director.puzzleImageName,
          fmt::format("x{}", PieceCount(director.puzzleType)), TrueOrFalse(director.rotationEnabled));
}

// The tray is switched off while the board is reset, and is on again before its cells are laid
// out.
void GamePlayManager::RestartBoard() {
    PowerUpManager().EndCollecting();
    inventoryTiles->Owner().SetActive(false);
    // Also cancels the celebration calls still pending, which would otherwise bring up the winner
    // panel over the new game.
    if (_isGameCompleted) UndoWin();
    FindOrCreateProgress();
    SetProgress(1);
    _board->Restart();

    inventoryTiles->Owner().SetActive(true);
    // The border filter can still be on after a restart, so it is applied again before the cells
    // are repositioned.
    if (PowerUpManager().OnlyBorderTiles()) PowerUpManager().HideNonBorderTiles();
    inventoryTiles->RepositionCellsForRestart();
    UnloadUnusedAssets();
    timer->OnRestart();
    Report(QLAnalytics::PuzzleStartEvent);
}

void GamePlayManager::ShowBoard() {
    _boardTiles->SetActive(true);
}

void GamePlayManager::HideBoard() {
    _boardTiles->SetActive(false);
}

bool GamePlayManager::IsDroppedOnInventory(Vec2 fingerPos) const {
    // Looks through all the hits under the finger and not just the first, so a piece lying over
    // the tray does not hide it.
    return std::ranges::any_of(RaycastAll(fingerPos, inventoryMask), [](const Object* hit) {
        return hit->tag == TouchRoutingManager::BLOCKER_TAG;
    });
}

void GamePlayManager::TileCollected(Tile& tile) {
    tile.cell->Show();
    inventoryTiles->RepositionCells();
}

void GamePlayManager::Update() {
    if (!BackKeyPressed() || !Director().isBackButtonEnabled) return;
    // An open popup gets the key first, and the game acts on it only if the popup did not use it.
    if (!QLPopupController::Instance()->BackButtonPressed()) OnBackKey();
}

void GamePlayManager::OnBackKey() {
    // After a win the panel closes to the menu without asking. Otherwise the player is asked
    // first, and a yes arrives in OKButtonPressed.
    if (winnerScreen->ActiveSelf()) {
        winnerScreen->SendMessage("CloseSceneToMenu");
    } else {
        QLPopupController::Instance()->ShowTwoButtonPopup(this, QLConstants::LEAVE_GAME_MESSAGE,
                                                          QLConstants::ALERT_TITLE, QLConstants::YES_TEXT,
                                                          QLConstants::NO_TEXT);
    }
}

void GamePlayManager::OKButtonPressed() {
    AnswerPopup();
    // Without a menu in the scene the answer has no further effect.
    if (auto* menu = FindComponent<QLInGameMenuController>()) menu->LeavePuzzle();
}

}  // namespace quillory
