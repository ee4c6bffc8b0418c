/*
 * Plays the board by finger and reads the game's own state to know when a move is over. A game
 * starts by filling the director and running the puzzle scene, after which AwaitBoard must return
 * before pieces are touched. Hold takes a piece from the tray or the board, Place adds the drop
 * and AwaitRest, and PlaceAtHome and SolveUntil build on Place and TurnTo. Positions are looked up
 * afresh for each move, since pieces join and the tray scrolls.
 */
#include "support/puzzle_steps.h"

#include <algorithm>

#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/input_manager.h"
#include "puzzle/tray.h"
#include "puzzle/tray_cell.h"

namespace support {

using namespace quillory;

namespace {

constexpr const char* PACK = "Wanderlust";
/// A piece is taken by a first move this far to the left, which is a drag and not a scroll.
constexpr Vec2 FIRST_MOVE{-30, 0};
constexpr float UNITS_PER_NOTCH = 200;

void AwaitStill(Player& player, const Object& object) {
    Vec2 last{-1};
    // `last` starts off the screen, so it takes two looks, a frame apart, with exactly equal
    // centres.
    player.WaitUntil(object.Path() + " is still", [&] {
        return std::exchange(last, CentreOf(object)) == CentreOf(object) && !IsTweening(object);
    });
}

}  // namespace

void ChoosePuzzle(GameDirector& director, PuzzleChoice choice) {
    const auto& packs = director.MetaDataModel->_subCategoryModelList;
    director.currentSubcategory = *std::ranges::find(packs, PACK, &QLSubCategoryModel::SubCatName);
    director.currentPuzzleID = PICTURE_ID;
    director.puzzleImagePath = PICTURE_FILE;
    director.puzzleImageName = "First picture";
    director.puzzleImageSubcatName = PACK;
    director.puzzleType = choice.puzzleType;
    director.rotationEnabled = choice.rotationEnabled;
    director.timerEnabled = choice.timerEnabled;
    // Relies on the order of the enum: x288 and whatever follows it get no shadows.
    director.shadowsSupported = choice.puzzleType < QLPuzzleType::x288;
}

void RequestPuzzle(Player& player, PuzzleChoice choice, bool resume) {
    player.WaitFor("/Canvas - Collection");
    player->Frame();
    ChoosePuzzle(Director(), choice);
    Director().isResumeGame = resume;
    Director().RunPuzzleScene();
    player->Frame();
}

void AwaitBoard(Player& player) {
    // GamePlayManager is tested first, so that Game() is asked only once there is one.
    player.WaitUntil("the board takes touches",
                     [] { return Director().GamePlayManager && !Game().boardStartAnimationRunning; });
    player->Frame();
}

void StartPuzzle(Player& player, PuzzleChoice choice) {
    RequestPuzzle(player, choice, false);
    AwaitBoard(player);
}

void ContinuePuzzle(Player& player, PuzzleChoice choice) {
    RequestPuzzle(player, choice, true);
    AwaitBoard(player);
}

Board& TheBoard() {
    return Game().Board();
}

Tile& Piece(int id) {
    return TheBoard().TileAt(id);
}

std::vector<std::vector<int>> Groups() {
    std::vector<std::vector<int>> groups;
    for (const std::vector<Tile*>& group : TheBoard().GroupsOnBoard()) {
        if (group.empty()) continue;
        std::ranges::transform(group, std::back_inserter(groups.emplace_back()), &Tile::id);
    }
    return groups;
}

std::vector<int> TrayPieces() {
    std::vector<int> ids;
    for (const Ref<CellScript>& cell : Game().inventoryTiles->array()) {
        if (cell->Owner().ActiveSelf()) ids.push_back(cell->refTile->id);
    }
    return ids;
}

Vec2 BoardPoint(Vec2 position) {
    const Vec2 point = WorldToScreen(TheBoard().Owner().LocalToWorld().Point(position));
    // WorldToScreen counts y from the bottom and touches count from the top: on a screen 1536
    // high, 1500 becomes 36.
    return {point.x, ScreenSize().y - point.y};
}

Vec2 CellPoint(Cell cell) {
    return BoardPoint(TheBoard().CentreOf(cell));
}

Vec2 PiecePoint(int id) {
    return CentreOf(Piece(id).Owner());
}

Vec2 FindInTray(Player& player, int id) {
    const Object& cell = Piece(id).cell->Owner();
    const Object& view = Game().inventoryTiles->scroll().Owner();
    AwaitStill(player, cell);
    if (!drive::RectOf(view).Grown(-1).Contains(CentreOf(cell))) {
        // In a view 800 high, a cell 600 below the view's position gives (-600 + 400) / 200, which
        // is -1 notch.
        player->Wheel(CentreOf(view), (cell.WorldPosition().y - view.WorldPosition().y + view.Size().y / 2) /
                                          UNITS_PER_NOTCH);
        AwaitStill(player, cell);
    }
    return CentreOf(cell);
}

void Hold(Player& player, int id, Vec2 to, int finger) {
    const Vec2 from = Piece(id).IsOnBoard() ? PiecePoint(id) : FindInTray(player, id);
    player->Down(finger, from);
    // Kept apart from the move to `to`, so that the game has settled on a drag before the piece
    // travels up or down.
    player->Move(finger, from + FIRST_MOVE);
    player->Move(finger, to);
}

void AwaitRest(Player& player) {
    // Meant for when the finger is up: a group that stays held makes the wait run out and throw.
    player.WaitUntil("the pieces rest", [] {
        const auto& view = *QLInputManager::Instance();
        return std::ranges::none_of(TheBoard().tiles, [&](const Ref<Tile>& tile) {
            return view.GroupAlreadyAttachedToFinger(tile->groupId);
        });
    });
}

void Place(Player& player, int id, Cell cell) {
    const Vec2 point = CellPoint(cell);
    Hold(player, id, point);
    player->Up(0, point);
    AwaitRest(player);
}

void TurnTo(Player& player, int id, int rotation) {
    for (int taps = 0; Piece(id).rotation != rotation; ++taps) {
        // Rotation is checked before each tap, so a piece that is already right gets none, and a
        // full circle without success throws.
        if (taps == TURNS_IN_CIRCLE) throw std::runtime_error(fmt::format("Piece {} does not turn", id));
        player->Tap(PiecePoint(id));
        AwaitRest(player);
    }
}

void PlaceAtHome(Player& player, const std::vector<int>& ids) {
    const Board& board = TheBoard();
    for (const int id : ids) {
        if (Piece(id).rotation != 0) {
            // No control covers the middle of the board.
            Place(player, id, {board.columns / 2, board.rows / 2});
            TurnTo(player, id, 0);
        }
        // A piece in a group of more than one is left where it is, since placing it would move the
        // whole group.
        const bool hasJoined = board.GroupOf(Piece(id)).size() > 1;
        if (!hasJoined) Place(player, id, board.HomeCell(id));
    }
}

void SolveUntil(Player& player, int piecesLeft) {
    while (std::ssize(TrayPieces()) > piecesLeft) {
        // Read again on each pass, because a placed piece leaves the tray.
        const int id = TrayPieces().front();
        PlaceAtHome(player, {id});
        // Without this, a piece that cannot leave the tray would be tried for ever.
        if (!Piece(id).IsOnBoard()) throw std::runtime_error(fmt::format("Piece {} stays in the tray", id));
    }
}

}  // namespace support
