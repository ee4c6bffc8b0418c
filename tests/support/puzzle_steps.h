/// What a player does on the board. Points are screen pixels from the top left, and pieces go by their ids.
#pragma once

#include <vector>

#include "core/game_director.h"
#include "core/model/puzzle_type.h"
#include "puzzle/board.h"
#include "support/player.h"

namespace support {

using quillory::Cell;
using quillory::QLDataModel::PuzzleChoice;
using quillory::QLDataModel::QLPuzzleType;

/// The picture that the steps below choose: the first of a built-in pack.
inline constexpr const char* PICTURE_ID = "Wanderlust_0";
inline constexpr const char* PICTURE_FILE = "Wanderlust/images/0.jpg";

/// Writes that picture and the choice into the director, as the collection and the set-up popup do.
void ChoosePuzzle(quillory::GameDirector& director, PuzzleChoice choice);
/// From the launch or the menus, asks the director for that game without going through the collection.
void RequestPuzzle(Player& player, PuzzleChoice choice = {}, bool resume = false);
/// Waits until the picture is cut and the board takes touches.
void AwaitBoard(Player& player);
/// Both of these.
void StartPuzzle(Player& player, PuzzleChoice choice = {});
void ContinuePuzzle(Player& player, PuzzleChoice choice = {});

quillory::Board& TheBoard();
quillory::Tile& Piece(int id);
/// The groups that are out of the tray, each as its ids.
std::vector<std::vector<int>> Groups();
/// The pieces whose cells are shown, from the top.
std::vector<int> TrayPieces();

/// Of a position in the board's units.
Vec2 BoardPoint(Vec2 position);
/// The centre of a cell, which is where a piece dropped on it comes to rest, however it is turned.
Vec2 CellPoint(Cell cell);
Vec2 PiecePoint(int id);

/// Scrolls the tray until the piece is in view, and answers where it is.
Vec2 FindInTray(Player& player, int id);
/// Takes a piece from the tray or the board to a point. The finger stays down.
void Hold(Player& player, int id, Vec2 to, int finger = 0);
/// Waits until no group is held, snapping or turning.
void AwaitRest(Player& player);
/// Drops the piece, and so its group, on a cell.
void Place(Player& player, int id, Cell cell);
/// Taps a piece on the board until it has that rotation.
void TurnTo(Player& player, int id, int rotation);
/// Upright, each in its own cell.
void PlaceAtHome(Player& player, const std::vector<int>& ids);
/// Places the pieces at the top of the tray at home, one after another, until so many are left in it.
void SolveUntil(Player& player, int piecesLeft);
/// Returns when the last piece has joined, ahead of the celebration.
inline void Solve(Player& player) {
    SolveUntil(player, 0);
}

}  // namespace support
