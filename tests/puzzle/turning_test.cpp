#include "app/dev_tool.h"
#include "board_checks.h"
#include "core/model/puzzle_states.h"

namespace {

using namespace quillory;
using namespace support;

Vec2 PlaceOf(int id) {
    return Piece(id).Position();
}

/// Drops a piece, and so its group, with the piece's centre on a place of the board.
void DropAt(Player& player, int id, Vec2 place) {
    const Vec2 point = BoardPoint(place);
    Hold(player, id, point);
    player->Up(0, point);
    AwaitRest(player);
}

struct TurnedOnItsHome {
    QLPuzzleType type;
    platform::Screen screen;
    int id;
    int rotation;
    /// Of the wheel, about the piece's home, before it is dropped there.
    float zoom;
};

/// The rows named are those whose cells hold the centre of no cell of a quarter turned shape.
TEST(Turning, APieceDroppedTurnedOnItsHomeComesUprightThere) {
    const TurnedOnItsHome cases[]{
        {QLPuzzleType::x288, TABLET, 231, 3, 0},       // row 12 of 16
        {QLPuzzleType::x288, PHONE, 220, 1, 0},        // row 12, SD
        {QLPuzzleType::x550, TABLET, 295, 1, 0},       // row 11 of 22
        {QLPuzzleType::x550, PHONE, 203, 3, 0},        // row 8, SD
        {QLPuzzleType::x550, WIDE_TABLET, 295, 3, 3},  // zoomed in
        {QLPuzzleType::x288, TABLET, 231, 2, -2},      // zoomed out
        {QLPuzzleType::x143, TABLET, 60, 1, 0},
    };
    for (const auto& [type, screen, id, rotation, zoom] : cases) {
        const std::string name = fmt::format("piece {} of {} on {}x{}, turned {}", id, PieceCount(type),
                                             screen.width, screen.height, rotation);
        Player player({screen});
        StartPuzzle(player, {type, true});
        const Board& board = TheBoard();
        const Vec2 home = board.CentreOf(board.HomeCell(id));
        for (int notch = 0; notch < std::abs(zoom); ++notch)
            player->Wheel(BoardPoint(home), zoom > 0 ? 1 : -1);
        player->Wait(1);

        Place(player, id, board.HomeCell(id) - 2);
        TurnTo(player, id, rotation);
        DropAt(player, id, home);
        EXPECT_TRUE(IsAt(PlaceOf(id), home)) << name << ", dropped";
        TurnTo(player, id, 0);
        EXPECT_TRUE(IsAt(PlaceOf(id), home)) << name << ", upright";
        EXPECT_EQ(Piece(id).currentIndex, board.IndexOf(board.HomeCell(id))) << name;
    }
}

/// Taps a piece, and waits until its group rests again.
void TapOnce(Player& player, int id) {
    player->Tap(PiecePoint(id));
    AwaitRest(player);
}

TEST(Turning, AGroupTurnsAboutTheTappedPieceAndComesUprightOnTheGrid) {
    Player player({WIDE_TABLET});
    DevTool::shuffle = false;
    StartPuzzle(player, {QLPuzzleType::x550, true});
    const Board& board = TheBoard();
    const int first = 9 * board.columns + 8;
    const int right = first + 1, above = first + board.columns;
    // Turned once, a piece's right neighbour lies below it and the one above lies to its right.
    for (const auto& [id, cell] :
         {std::pair{first, Cell{8, 10}}, {right, Cell{8, 9}}, {above, Cell{9, 10}}}) {
        Place(player, id, {4, 4});
        TurnTo(player, id, 1);
        Place(player, id, cell);
    }
    ASSERT_EQ(Groups(), (GroupList{{first, right, above}}));
    ASSERT_TRUE(BoardIsSound());

    const Vec2 start = PlaceOf(right);
    for (const int rotation : {2, 3}) {
        TapOnce(player, right);
        EXPECT_EQ(Piece(first).rotation, rotation);
        EXPECT_TRUE(IsAt(PlaceOf(right), start)) << "turned " << rotation;
        EXPECT_TRUE(BoardIsSound()) << "turned " << rotation;
    }
    TapOnce(player, right);
    const Vec2 upright = board.CentreOf(board.CellUnder(start));
    EXPECT_TRUE(IsAt(PlaceOf(right), upright));
    EXPECT_TRUE(IsAt(PlaceOf(first), upright - Vec2(board.CellSize().x, 0)));
    EXPECT_TRUE(BoardIsSound()) << "upright";
}

/// Turned once, a picture's column lies along a row of the board with its pieces a cell's height apart, so
/// that across the board they drift a whole cell from the cells' centres.
TEST(Turning, APieceJoinsTheFarEndOfALongTurnedGroupOnlyWhenSideBySide) {
    Player player({.screen = WIDE_TABLET, .waitingFrameSeconds = 0.05});
    DevTool::shuffle = false;
    StartPuzzle(player, {QLPuzzleType::x550, true});
    const Board& board = TheBoard();
    const auto turnAndDrop = [&](int id, Vec2 place) {
        Place(player, id, {12, 3});
        TurnTo(player, id, 1);
        DropAt(player, id, place);
    };
    const int column = 3;
    turnAndDrop(column, board.CentreOf({0, 10}));
    for (int row = 1; row < board.rows; ++row) {
        const int id = column + row * board.columns;
        turnAndDrop(id, PlaceOf(id - board.columns) + board.OffsetBetween(id - board.columns, id, 1));
    }
    const int last = column + (board.rows - 1) * board.columns;
    ASSERT_THAT(Groups(), testing::SizeIs(1));
    ASSERT_NE(board.CellUnder(PlaceOf(last)).x, board.rows - 1) << "has not drifted";

    const int beside = last + 1;
    const Vec2 sideBySide = PlaceOf(last) + board.OffsetBetween(last, beside, 1);
    turnAndDrop(beside, sideBySide + board.OffsetBetween(last, beside, 1));
    EXPECT_THAT(Groups(), testing::SizeIs(2)) << "a cell apart";
    turnAndDrop(beside, sideBySide + Vec2{20, -20});
    EXPECT_THAT(Groups(), testing::SizeIs(1)) << "side by side";
    EXPECT_TRUE(BoardIsSound());
}

/// A whole turn where it lies, by four taps.
testing::AssertionResult TurnsAndComesBack(Player& player, int id) {
    const Vec2 place = PlaceOf(id);
    const int rotation = Piece(id).rotation;
    for (int tap = 0; tap < TURNS_IN_CIRCLE; ++tap) TapOnce(player, id);
    if (PlaceOf(id) == place && Piece(id).rotation == rotation) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("piece {} has gone from ({}, {}) to ({}, {}), turned {}", id, place.x, place.y,
                          PlaceOf(id).x, PlaceOf(id).y, Piece(id).rotation);
}

/// Takes every piece from the tray and drops it on its home while it is still turned, then taps it upright.
/// A piece that comes upright from the tray is first turned two cells along, where it joins nothing; with
/// `fullTurns` every piece is, after a whole turn there.
testing::AssertionResult SolveByTurnedDrops(Player& player, bool fullTurns) {
    const Board& board = TheBoard();
    const auto astray = [&](int id, const char* when) {
        const Vec2 at = PlaceOf(id);
        return testing::AssertionFailure()
               << fmt::format("piece {} lies at ({}, {}) {}", id, at.x, at.y, when);
    };
    while (!TrayPieces().empty()) {
        const int id = TrayPieces().front();
        const Cell home = board.HomeCell(id);
        if (fullTurns || Piece(id).rotation == 0) {
            Place(player, id, {home.x < 2 ? home.x + 2 : home.x - 2, home.y});
            if (fullTurns) {
                if (auto cameBack = TurnsAndComesBack(player, id); !cameBack) return cameBack;
            }
            if (Piece(id).rotation == 0) TurnTo(player, id, 1);
        }
        Place(player, id, home);
        if (PlaceOf(id) != board.CentreOf(home)) return astray(id, "when dropped turned on its home");
        TurnTo(player, id, 0);
        // The last piece finishes the picture, which then settles as a whole.
        if (Game().GameCompleted()) break;
        if (PlaceOf(id) != board.CentreOf(home)) return astray(id, "when tapped upright");
    }
    return testing::AssertionSuccess();
}

class EveryCount : public testing::TestWithParam<std::tuple<QLPuzzleType, platform::Screen>> {};

TEST_P(EveryCount, IsWonByDroppingEachPieceTurnedOnItsHomeAndTappingItUpright) {
    const auto [type, screen] = GetParam();
    Player player({.screen = screen, .waitingFrameSeconds = 0.1});
    StartPuzzle(player, {type, true});
    EXPECT_TRUE(SolveByTurnedDrops(player, type == QLPuzzleType::x550 && screen.height == TABLET.height));
    player.WaitUntil("the last join", [] { return Game().GameCompleted(); });
    EXPECT_THAT(Groups(), testing::SizeIs(1));
    EXPECT_THAT(QLPuzzleStatesModel::Load()->puzzlesCompleted, testing::SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(, EveryCount,
                         testing::Combine(testing::ValuesIn(PUZZLE_TYPES), testing::Values(TABLET, PHONE)),
                         [](const auto& each) {
                             return std::to_string(PieceCount(std::get<0>(each.param))) +
                                    (std::get<1>(each.param).height == TABLET.height ? "_HD" : "_SD");
                         });

}  // namespace
