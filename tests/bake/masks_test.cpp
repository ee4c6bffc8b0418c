/*
 * Bakes the piece masks of a board, unpacks them and measures their pixels. InstalledMasks hands
 * both tests a vector indexed by piece number, so its order must match the numbering Table uses:
 * along the rows from the bottom left of the picture, while bitmap rows count down from the top.
 * One test adds up the alpha of a whole board and counts its knobs; the other reads the grey along
 * the rims of two corner pieces.
 */
#include "bake/masks/masks.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "bake/oven/files.h"
#include "bake/oven/oven.h"
#include "platform/archive.h"
#include "platform/bitmap.h"
#include "puzzle/board_dimensions.h"
#include "support/temp_folder.h"

namespace bake {
namespace {

using platform::Bitmap;
using quillory::BoardDimensions;

constexpr int OPAQUE = 255;
constexpr int MID_GREY = 128;
/// What anti-aliasing may lose or add, out of 255, in a pixel that several pieces share.
constexpr int SEAM_TOLERANCE = 4;

std::string MaskFolder(const BoardDimensions& board) {
    return fmt::format("{}/{}", board.isHD ? "HD" : "SD", board.PieceCount());
}

/// Bakes the board's set and unpacks its archive, as a first launch does.
std::vector<Bitmap> InstalledMasks(const BoardDimensions& board) {
    Plan plan;
    PlanMasks(plan);
    // Drops the jobs whose names do not end in this board's folder, such as HD/42, so that a test
    // does not bake the other boards too.
    std::erase_if(plan.jobs, [&](const Job& job) { return !job.name.ends_with(MaskFolder(board)); });
    const support::TempFolder folder;
    Bake(plan, {.out = folder.Path()});
    platform::ExtractZip(folder / (board.isHD ? "builtin/assets-HD.zip" : "builtin/assets-NHD.zip"),
                         folder / "data");

    std::vector<Bitmap> masks;
    for (int piece = 0; piece < board.PieceCount(); ++piece) {
        const auto path = folder / fmt::format("data/{}/{}.png", MaskFolder(board), piece);
        masks.push_back(platform::DecodePicture(ReadFile(path)).value());
    }
    return masks;
}

/// The alpha of masks laid at their homes, summed for each pixel of the picture.
struct Table {
    explicit Table(const BoardDimensions& board) : board(board) {}

    void Lay(int piece, const Bitmap& mask) {
        const int side = board.tileWidth;
        // The mask reaches past its cell by the margins. With 3 columns, piece 4 sits in column 1
        // of row 1, so its mask starts at cellWidth - marginX and cellHeight - marginY.
        const int left = piece % board.columns * board.cellWidth - board.marginX;
        const int bottom = piece / board.columns * board.cellHeight - board.marginY;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const int alpha = mask.At(x, side - 1 - y).a;
                if (alpha == 0) continue;
                if (x == 0 || y == 0 || x == side - 1 || y == side - 1) ++pixelsOnAMaskBorder;
                Cover(left + x, bottom + y, alpha);
            }
        }
    }

    void Cover(int x, int y, int alpha) {
        // Counting such pixels instead of storing them keeps the index inside cover. A knob on the
        // picture's outer edge would end up here.
        if (x < 0 || y < 0 || x >= width || y >= height) {
            ++pixelsOffThePicture;
        } else {
            cover[y * width + x] += alpha;
        }
    }

    // Members are initialised in this order: width and height read board, and cover reads both.
    BoardDimensions board;
    int width = board.columns * board.cellWidth;
    int height = board.rows * board.cellHeight;
    std::vector<int> cover = std::vector<int>(width * height);
    int pixelsOnAMaskBorder = 0;
    int pixelsOffThePicture = 0;
};

/// How many sides of the piece reach well beyond its cell.
int KnobCount(const Bitmap& mask, const BoardDimensions& board) {
    // A line halfway into the smaller margin meets a knob but not a side without one. One visible
    // pixel on it is enough. The same two offsets serve both axes, so the mask must be square.
    const int near = std::min(board.marginX, board.marginY) / 2;
    const int far = mask.width - 1 - near;
    bool left = false, right = false, top = false, bottom = false;
    for (int along = 0; along < mask.width; ++along) {
        left |= mask.At(near, along).a > 0;
        right |= mask.At(far, along).a > 0;
        top |= mask.At(along, near).a > 0;
        bottom |= mask.At(along, far).a > 0;
    }
    return left + right + top + bottom;
}

/// The grey of the first opaque pixel on the way from the mask's border to its middle.
int RimGrey(const Bitmap& mask, int x, int y, int stepX, int stepY) {
    // Nothing else stops this walk, so the line must meet an opaque pixel. The grey is then read
    // one step further in.
    while (mask.At(x, y).a < OPAQUE) {
        x += stepX;
        y += stepY;
    }
    return mask.At(x + stepX, y + stepY).r;
}

class Masks : public testing::TestWithParam<BoardDimensions> {};

TEST_P(Masks, CoverThePictureOnceWithOneKnobAnEdgeAndStayInsideTheirMargins) {
    const auto board = GetParam();
    const auto masks = InstalledMasks(board);

    Table table(board);
    int knobs = 0;
    for (int piece = 0; piece < board.PieceCount(); ++piece) {
        // A wrong size ends the test here, before Lay reads tileWidth pixels each way.
        ASSERT_EQ(masks[piece].width, board.tileWidth);
        ASSERT_EQ(masks[piece].height, board.tileWidth);
        table.Lay(piece, masks[piece]);
        knobs += KnobCount(masks[piece], board);
    }

    // With the tolerance, each pixel of the picture must add up to between 251 and 259.
    const auto [thinnest, thickest] = std::ranges::minmax(table.cover);
    EXPECT_GE(thinnest, OPAQUE - SEAM_TOLERANCE) << "a gap";
    EXPECT_LE(thickest, OPAQUE + SEAM_TOLERANCE) << "an overlap";
    EXPECT_EQ(table.pixelsOffThePicture, 0);
    EXPECT_EQ(table.pixelsOnAMaskBorder, 0);
    // Two neighbours share one edge and one knob. With 3 columns and 2 rows there are 4 + 3 = 7
    // inner edges, and 2 * 6 - 3 - 2 is 7 too.
    EXPECT_EQ(knobs, 2 * board.PieceCount() - board.columns - board.rows);
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, Masks, testing::ValuesIn(quillory::BOARD_DIMENSIONS),
                         [](const auto& test) {
                             return fmt::format("{}{}", test.param.isHD ? "HD" : "SD",
                                                test.param.PieceCount());
                         });

TEST(MaskBevel, IsLitFromTheTopLeftAndLeavesTheFaceUnchanged) {
    const auto board = quillory::BOARD_DIMENSIONS.front();
    const auto masks = InstalledMasks(board);
    // With 3 columns and 2 rows, these are pieces 6 - 3 = 3 and 3 - 1 = 2. The sides measured
    // below lie on the picture's edge, where no knob or hole gets in the way.
    const auto& topLeft = masks[board.PieceCount() - board.columns];
    const auto& bottomRight = masks[board.columns - 1];
    const int middle = board.tileWidth / 2;
    const int last = board.tileWidth - 1;

    EXPECT_EQ(topLeft.At(middle, middle), (platform::Pixel{MID_GREY, MID_GREY, MID_GREY, OPAQUE}));
    EXPECT_GT(RimGrey(topLeft, middle, 0, 0, 1), MID_GREY);
    EXPECT_GT(RimGrey(topLeft, 0, middle, 1, 0), MID_GREY);
    EXPECT_LT(RimGrey(bottomRight, middle, last, 0, -1), MID_GREY);
    EXPECT_LT(RimGrey(bottomRight, last, middle, -1, 0), MID_GREY);
}

}  // namespace
}  // namespace bake
