/*
 * Cuts one piece's texture out of the fitted picture. BlockOf finds the square round the piece's
 * home cell and the offsets for pieces at the picture's edge. CutPieceTexture turns mask and
 * picture so that their rows run from the bottom up, as those offsets expect, multiplies them and
 * turns the result back.
 */
#include "puzzle/piece_cut.h"

#include <algorithm>

namespace quillory {

namespace {

using platform::Bitmap;
using platform::Pixel;

constexpr int HD_PICTURE_WIDTH = 1800;
constexpr int HD_PICTURE_HEIGHT = 1536;
/// The top row is read this much lower, so that a picture may be two rows short of its board.
constexpr int TOP_ROW_SHIFT = 2;
constexpr int FULL = 255;

/// A square of `bitmap`, from its lower left, with the order of the rows reversed.
Bitmap Flipped(const Bitmap& bitmap, int x, int y, int side) {
    Bitmap square(side, side);
    for (int row = 0; row < side; ++row) {
        // Bitmaps store the top row first: with a height of 10 and y = 2, the square's row 0 is
        // the bitmap's row 7. The square must lie inside the bitmap.
        std::copy_n(&bitmap.At(x, bitmap.height - 1 - y - row), side, &square.At(0, row));
    }
    return square;
}

/// (mask + 0.5) x picture.
std::uint8_t Shaded(int mask, int picture) {
    // Worked in whole numbers and rounded: for a picture value of 200, a mask of 0 gives 100, 128
    // gives 200, and 255 would give 300 and is cut to 255.
    return static_cast<std::uint8_t>(std::min(((2 * mask + FULL) * picture + FULL) / (2 * FULL), FULL));
}

}  // namespace

PictureBlock BlockOf(const BoardDimensions& board, int id) {
    const int column = id % board.columns;
    const int row = id / board.columns;
    const int heightPad = board.tileWidth * board.marginY;
    // Centres the block on the cell. With cells of 100 and tiles of 160, column 2 spans 200 to 300
    // and its block starts at 300 - 130 = 170.
    PictureBlock block{.x = (column + 1) * board.cellWidth - (board.cellWidth + board.tileWidth) / 2,
                       .y = (row + 1) * board.cellHeight - (board.cellHeight + board.tileWidth) / 2};
    if (column == 0) {
        block.x = 0;
        block.maskAdd += board.marginX;
    } else if (column == board.columns - 1) {
        block.x -= board.marginX;
        block.imageAdd += board.marginX;
    }
    if (row == 0) {
        block.y = 0;
        block.maskAdd += heightPad;
    } else if (row == board.rows - 1) {
        // The block moves down by two rows more than imageAdd makes up for, which is the shift of
        // the top row.
        block.y -= board.marginY + TOP_ROW_SHIFT;
        block.imageAdd += heightPad;
    }
    return block;
}

void GetMapedTexture(std::span<Pixel> mask, std::span<const Pixel> picture, int maskAdd, int imageAdd) {
    mask = mask.subspan(static_cast<std::size_t>(maskAdd));
    picture = picture.subspan(static_cast<std::size_t>(imageAdd));
    // The offsets shift the flat arrays, so a row's end may meet the start of the next row. The
    // product of the alphas keeps a pixel clear wherever the mask is clear. Mask pixels outside
    // the overlap stay unchanged.
    for (std::size_t i = 0, count = std::min(mask.size(), picture.size()); i < count; ++i) {
        const Pixel m = mask[i];
        const Pixel p = picture[i];
        mask[i] = {Shaded(m.r, p.r), Shaded(m.g, p.g), Shaded(m.b, p.b),
                   static_cast<std::uint8_t>(m.a * p.a / FULL)};
    }
}

Bitmap FitPicture(const BoardDimensions& board, Bitmap picture) {
    const int width = board.isHD ? HD_PICTURE_WIDTH : HD_PICTURE_WIDTH / 2;
    const int height = board.isHD ? HD_PICTURE_HEIGHT : HD_PICTURE_HEIGHT / 2;
    if (picture.width == width && picture.height == height) return picture;
    return platform::ScaleToCover(picture, width, height);
}

Bitmap CutPieceTexture(const BoardDimensions& board, int id, const Bitmap& picture, const Bitmap& mask) {
    const int side = board.tileWidth;
    const PictureBlock block = BlockOf(board, id);
    Bitmap piece = Flipped(mask, 0, 0, side);
    GetMapedTexture(piece.pixels, Flipped(picture, block.x, block.y, side).pixels, block.maskAdd,
                    block.imageAdd);
    return Flipped(piece, 0, 0, side);
}

}  // namespace quillory
