/// The measurements of the ten boards, in picture pixels. The board templates and the baked piece masks
/// both come from this table, so the two cannot disagree.
#pragma once

#include <array>

namespace quillory {

struct BoardDimensions {
    bool isHD;
    int columns;
    int rows;
    int cellWidth;
    int cellHeight;
    /// The side of a piece's square mask and texture, knobs included.
    int tileWidth;
    /// Where the piece's cell starts, from the lower left of its mask.
    int marginX;
    int marginY;

    constexpr int PieceCount() const { return columns * rows; }
};

inline constexpr std::array<BoardDimensions, 10> BOARD_DIMENSIONS{{
    {true, 7, 6, 256, 256, 440, 92, 92},
    {true, 9, 8, 192, 192, 330, 69, 69},
    {true, 13, 11, 138, 139, 238, 50, 49},
    {true, 18, 16, 100, 96, 172, 36, 38},
    {true, 25, 22, 72, 69, 124, 26, 27},
    {false, 7, 6, 128, 128, 220, 46, 46},
    {false, 9, 8, 99, 96, 166, 33, 35},
    {false, 13, 11, 69, 69, 119, 25, 25},
    {false, 18, 16, 50, 48, 86, 18, 19},
    {false, 25, 22, 36, 34, 62, 13, 14},
}};

}  // namespace quillory
