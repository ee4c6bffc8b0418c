/*
 * Registers a template for each entry of BOARD_DIMENSIONS: a Board with one hidden, numbered Tile
 * per piece.
 */
#include "scenes/puzzle/board_templates.h"

#include "puzzle/board.h"
#include "puzzle/game_play_manager.h"

namespace quillory {

namespace {

void BuildBoard(Object& object, const BoardDimensions& dimensions) {
    auto& board = object.Add<Board>(dimensions);
    // Half the board's size, negated, centres it on its object: 8 columns of width 100 give an x
    // of -400.
    board.playAreaOffset = -(Cell{board.columns, board.rows} * board.CellSize()) / 2;
    for (int id = 0; id < board.PieceCount(); ++id) {
        Object& piece = object.AddChild(std::to_string(id));
        piece.SetActive(false);
        // Added in order of id, so that tiles[id] is the piece with that id.
        board.tiles.emplace_back(piece.Add<Tile>(id, piece.Add<Image>()));
    }
}

}  // namespace

void DefineBoardTemplates() {
    // The template's function copies the dimensions, because it may run long after this loop.
    for (const BoardDimensions& dimensions : BOARD_DIMENSIONS) {
        DefineTemplate(GamePlayManager::BoardTemplateName(dimensions.PieceCount(), dimensions.isHD),
                       [dimensions](Object& object) { BuildBoard(object, dimensions); });
    }
}

}  // namespace quillory
