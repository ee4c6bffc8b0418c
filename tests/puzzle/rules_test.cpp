/*
 * Checks rules that can be tested without starting a game: filing and snapping positions on a
 * grid, cutting piece images, pulling a group back onto the board, reading saved text and
 * formatting time. Each test passes fixed values straight to the code and compares the result, so
 * the expected numbers can be worked out by hand from the grid constants.
 */
#include "board_checks.h"
#include "core/model/json.h"
#include "puzzle/piece_cut.h"
#include "puzzle/pull_back.h"
#include "puzzle/saved_board_check.h"
#include "puzzle_screens/timer.h"

namespace {

using namespace quillory;
using namespace support;

constexpr BoardGrid GRID{7, 6, 200, 192, 1, 1};
constexpr BoardGrid NO_MARGIN{7, 6, 200, 192, 0, 0};

TEST(Grid, FilesAPositionInTheCellUnderIt) {
    // Indices count the margin too, so a row is 7 + 2 = 9 cells wide. {300, 288} lies in column 1,
    // row 1 of the picture, which gives (1 + 1) * 9 + (1 + 1) = 20.
    EXPECT_EQ(GRID.GetCurrentPositionOfTile({300, 288}), 20);
    EXPECT_EQ(GRID.GetCurrentPositionOfTile({-100, -96}), 0);
    EXPECT_EQ(GRID.GetCurrentPositionOfTile({1500, 96}), 17);
    EXPECT_EQ(GRID.GetCurrentPositionOfTile({100, 7 * 192 + 1}), BoardGrid::OUTSIDE);
    EXPECT_EQ(NO_MARGIN.GetCurrentPositionOfTile({-100, 96}), 0);
    EXPECT_EQ(NO_MARGIN.GetCurrentPositionOfTile({1500, 96}), BoardGrid::OUTSIDE);
}

TEST(Grid, SnapsToTheCellUnderThePositionOrTheNearestOne) {
    EXPECT_TRUE(IsAt(GRID.SnapPosition({-10, 10}), {-100, 96}));
    EXPECT_TRUE(IsAt(NO_MARGIN.SnapPosition({-10, 10}), {100, 96}));
    // 1000 is exactly the border between columns 4 and 5 and goes to the higher one, whose centre
    // is 1100.
    EXPECT_TRUE(IsAt(GRID.SnapPosition({1000, 10}), {1100, 96}));
    EXPECT_TRUE(IsAt(GRID.SnapPosition({9000, -9000}), {1500, -96}));
}

TEST(Grid, CountsAPieceAsSideBySideUpToHalfACellAstray) {
    // Half a cell is 100 by 96, and the limit itself still counts; one unit more on either axis
    // does not.
    const std::pair<Vec2, bool> cases[]{
        {{0, 0}, true},    {{100, -96}, true}, {{-100, 96}, true},
        {{101, 0}, false}, {{0, -97}, false},  {{192, 0}, false},
    };
    for (const auto& [apart, sideBySide] : cases) {
        EXPECT_EQ(GRID.IsSideBySide(apart), sideBySide) << apart.x << ", " << apart.y;
    }
}

TEST(Grid, CellsOfOddSizeStayAWholeCellApartAcrossThePicturesEdge) {
    // Half of 69 is 34.5. Rounding the centres towards zero on both sides of the edge would give
    // 34 and -34, only 68 apart.
    const BoardGrid grid{13, 11, 69, 139, 1, 1};
    EXPECT_TRUE(IsAt(grid.SnapPosition({1, 1}) - grid.SnapPosition({-1, -1}), {69, 139}));
}

TEST(Cut, EveryPieceOfEveryBoardShowsItsOwnCellOfThePicture) {
    for (const BoardDimensions& board : BOARD_DIMENSIONS) {
        platform::Bitmap picture(board.isHD ? 1800 : 900, board.isHD ? 1536 : 768);
        const auto colourAt = [](int x, int y) {
            return platform::Pixel{std::uint8_t(x % 200), std::uint8_t(y % 200), 7, 255};
        };
        for (int y = 0; y < picture.height; ++y) {
            // Bitmap rows count from the top while the picture's y counts from the bottom, hence
            // the flip here and again when the piece is read.
            for (int x = 0; x < picture.width; ++x) picture.At(x, picture.height - 1 - y) = colourAt(x, y);
        }
        const platform::Bitmap mask(board.tileWidth, board.tileWidth, {128, 128, 128, 255});
        for (int id = 0; id < board.PieceCount(); ++id) {
            const platform::Bitmap piece = CutPieceTexture(board, id, picture, mask);
            const int row = id / board.columns;
            const int left = id % board.columns * board.cellWidth;
            // The last row is cut 2 pixels lower than its cell, so its expected colours start
            // there as well.
            const int bottom = row * board.cellHeight - (row == board.rows - 1 ? 2 : 0);
            for (const Cell at : {Cell{0, 0}, Cell{board.cellWidth - 1, board.cellHeight - 1}}) {
                ASSERT_EQ(piece.At(board.marginX + at.x, board.tileWidth - 1 - board.marginY - at.y),
                          colourAt(left + at.x, bottom + at.y))
                    << "piece " << id << " of " << board.PieceCount() << (board.isHD ? " HD" : " SD");
            }
        }
    }
}

TEST(Cut, TheMaskShadesAndShapesThePicture) {
    std::vector<platform::Pixel> mask{{0, 128, 255, 60}};
    const std::vector<platform::Pixel> picture{{100, 100, 200, 255}};
    // The result replaces the mask. Mask value 0 halves 100 to 50, 128 leaves 100 alone, and 255
    // brightens 200 up to the ceiling of 255; alpha 60 is the mask's own.
    GetMapedTexture(mask, picture, 0, 0);
    EXPECT_EQ(mask[0], (platform::Pixel{50, 100, 255, 60}));
}

TEST(PullBack, MovesAGroupByThePieceThatSticksOut) {
    // The picture spans 0 to 1400 by 0 to 1152. In the fourth case piece 0 is too far left and
    // piece 2 too low, so one move cures both: piece 0 goes 200 right and 192 up, from {-100, 96}
    // to {100, 288}. In the fifth the group sticks out at both ends, and the low end decides, so
    // it moves up.
    const struct {
        std::vector<Vec2> positions;
        std::size_t piece;
        Vec2 target;
    } cases[]{
        {{{1100, 96}, {1300, 96}, {1500, 96}}, 2, {1300, 96}},
        {{{-100, 288}, {-100, 480}}, 1, {100, 480}},
        {{{300, 1056}, {300, 1248}}, 1, {300, 1056}},
        {{{-100, 96}, {100, 96}, {100, -96}}, 0, {100, 288}},
        {{{300, -96}, {300, 1248}}, 1, {300, 1440}},
    };
    for (const auto& [positions, piece, target] : cases) {
        const std::optional<PullBack> plan = PlanPullBack(GRID, positions);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->piece, piece);
        EXPECT_TRUE(IsAt(plan->target, target));
    }
    EXPECT_FALSE(PlanPullBack(GRID, std::vector<Vec2>{{100, 96}, {1300, 1056}}));
}

TEST(SavedText, IsRefusedWhenANumberIsNoneThoughOneMayBeMissing) {
    const auto withPiece = [](const std::string& piece) {
        return R"({"tileGroups":[{"id":"0", "tiles":[{)" + piece + "}]}]}";
    };
    for (const char* sound : {R"("rot":"0")", R"("pos":{"x":"-0", "y":"0,0", "z":"1.5E+02"})"}) {
        EXPECT_NO_THROW(ReadSavedBoard(withPiece(sound))) << sound;
    }
    // In turn: a fraction where a whole number belongs, a number too big for 32 bits, not a
    // number, one beyond the range of float, and a list in place of a value.
    for (const char* damaged : {R"("rot":"1.5")", R"("id":"99999999999")", R"("pos":{"x":"NaN"})",
                                R"("pos":{"y":"1E+99"})", R"("groupIndex":["3"])"}) {
        EXPECT_THROW(ReadSavedBoard(withPiece(damaged)), JsonError) << damaged;
    }
    EXPECT_THROW(ReadSavedBoard(R"({"timeSpent":"soon"})"), JsonError);
}

TEST(Timer, ShowsHoursMinutesAndSeconds) {
    // Fractions of a second are cut off, not rounded. From 100 hours on the hours stay at 99 while
    // minutes and seconds run on, so 360,000 shows less than 359,999.
    const std::pair<float, const char*> cases[]{{0, "00:00:00"},       {59.99f, "00:00:59"},
                                                {75.9f, "00:01:15"},   {3661, "01:01:01"},
                                                {359'999, "99:59:59"}, {360'000, "99:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Timer::GetTime(seconds), text);
}

}  // namespace
