/// The cut itself: a piece's texture is the block of the picture round its home cell, multiplied by its mask.
#pragma once

#include <span>

#include "platform/bitmap.h"
#include "puzzle/board_dimensions.h"

namespace quillory {

/// Where a piece's block is read, from the picture's lower left. At the picture's edges the block stays
/// inside, and one of the two arrays is read from further on instead.
struct PictureBlock {
    int x = 0, y = 0;
    int maskAdd = 0, imageAdd = 0;
};

PictureBlock BlockOf(const BoardDimensions& board, int id);

/// Multiplies `picture` into `mask`, whose mid grey changes nothing. Both are squares with their rows from
/// the bottom up, and the offsets count pixels.
void GetMapedTexture(std::span<platform::Pixel> mask, std::span<const platform::Pixel> picture, int maskAdd,
                     int imageAdd);

/// The picture at the size that the board is made for, scaled and cropped if it has another.
platform::Bitmap FitPicture(const BoardDimensions& board, platform::Bitmap picture);

/// `picture` has been fitted, and `mask` is a square of the board's tile width.
platform::Bitmap CutPieceTexture(const BoardDimensions& board, int id, const platform::Bitmap& picture,
                                 const platform::Bitmap& mask);

}  // namespace quillory
