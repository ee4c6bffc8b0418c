/*
 * Checks when pieces join into groups, when the border is locked in place and when a finished
 * picture is recorded as a win. Pieces are laid and turned through helpers, and the results are
 * read from group ids, sounds, progress and the stored wins. A match can come about through a move
 * or through a turn, so the order in which a test lays and turns its pieces decides which join is
 * being tried.
 */
#include "app/dev_tool.h"
#include "board_checks.h"
#include "core/model/puzzle_states.h"

namespace {

using namespace quillory;
using namespace support;

bool AreJoined(int a, int b) {
    return Piece(a).groupId == Piece(b).groupId;
}

CompletedList WinsOnDisk() {
    return QLPuzzleStatesModel::Load()->puzzlesCompleted;
}

TEST(Joining, TakesEveryMatchingNeighbourAndNoOther) {
    Player player;
    StartPuzzle(player);
    // 6 and 7 have consecutive ids, but 6 ends the first row of seven and 7 begins the second, so
    // lying side by side must not join them.
    Place(player, 6, {2, 4});
    Place(player, 7, {3, 4});
    // 9 comes last because it touches all three others, which do not touch one another: one
    // placement makes three joins and so three sounds.
    PlaceAtHome(player, {10, 8, 2, 9});

    EXPECT_EQ(Groups(), (GroupList{{2, 8, 9, 10}, {6}, {7}}));
    EXPECT_EQ(player.Count("sound", "place_matching_puzzle_piece"), 3);
    EXPECT_EQ(Progress(), 4);
    player->Wait(0.1);
    EXPECT_GT(Piece(2).image->Glow(), 0.2f);
    player->Wait(0.4);
    EXPECT_EQ(Piece(2).image->Glow(), 0);
}

TEST(Joining, NeedsTheSameRotation) {
    Player player;
    StartPuzzle(player, WITH_ROTATION);
    Place(player, 8, {3, 3});
    TurnTo(player, 8, 2);
    Place(player, 9, {5, 1});
    TurnTo(player, 9, 0);
    // 9 belongs to the right of 8 when both are upright and to its left when both are upside down,
    // so both sides are tried with unequal rotations. The loop ends on {2, 3}, where turning 9 to
    // 2 is all that is missing.
    for (const Cell beside : {Cell{4, 3}, Cell{2, 3}}) Place(player, 9, beside);
    EXPECT_FALSE(AreJoined(8, 9));
    TurnTo(player, 9, 2);
    EXPECT_TRUE(AreJoined(8, 9));
}

/// Along a diagonal, so that it passes every place where the plain and the turned cells fall out of step.
TEST(Joining, QuarterTurnedPiecesJoinExactlyWhenSideBySideAnywhere) {
    for (const QLPuzzleType type : {QLPuzzleType::x288, QLPuzzleType::x550}) {
        Player player({WIDE_TABLET});
        DevTool::shuffle = false;
        StartPuzzle(player, {type, true});
        for (int notch = 0; notch < 4; ++notch) player->Wheel(CellPoint({5, 5}), -1);
        player->Wait(1);
        const Board& board = TheBoard();
        const Cell turningSpot{2, board.rows - 3};
        for (int step = -1; step < board.rows; ++step) {
            const int rotation = step % 2 == 0 ? 1 : 3;
            // Picks pieces three apart in rows and columns, so that no step reuses another's
            // pieces: step 6 gives 7 / 5 = 1 and 7 % 5 = 2, hence row 3, column 6. Its right-hand
            // neighbour and the one in the next row are then tried against it.
            const int id = 3 * board.columns * ((step + 1) / 5) + 3 * ((step + 1) % 5);
            const Cell at{step + 2, step};
            for (const int other : {id + 1, id + board.columns}) {
                const Cell towards = Turned(board.HomeCell(other) - board.HomeCell(id), rotation);
                if (!Piece(id).IsOnBoard()) {
                    Place(player, id, turningSpot);
                    TurnTo(player, id, rotation);
                    Place(player, id, at);
                }
                Place(player, other, turningSpot);
                TurnTo(player, other, rotation);
                Place(player, other, at + 2 * towards);
                ASSERT_FALSE(AreJoined(id, other)) << "a cell apart at step " << step;
                Place(player, other, at + towards);
                ASSERT_TRUE(AreJoined(id, other)) << "side by side at step " << step;
            }
            ASSERT_TRUE(BoardIsSound());
            // Moves the finished trio off the diagonal, so that it is not in the way of the next
            // step.
            Place(player, id, {board.columns - 2, 1});
        }
    }
}

TEST(BorderLock, HoldsAGroupWithThreeCornersAtHomeAndFollowsItIntoAnother) {
    Player player;
    StartPuzzle(player);
    PlaceAtHome(player, {6, 13, 20, 27, 34, 40, 39, 38, 37, 36, 35});
    // The right column and the last row are still two groups, as corner 41 is missing between
    // them. With the column shifted one cell left, 41 joins the column alone and no lock may
    // follow. Moving the column back joins it to the row, which brings the corners 6, 35 and 41
    // home in one group.
    Place(player, 20, {5, 2});
    Place(player, 41, {5, 5});
    EXPECT_FALSE(TheBoard().BordersLocked());
    Place(player, 20, {6, 2});
    PlaceAtHome(player, {5});

    player->Down(0, PiecePoint(20));
    player->Move(0, CellPoint({2, 2}));
    player->Wait(0.7);
    EXPECT_TRUE(IsAt(PiecePoint(20), CellPoint({6, 2})));
    // 35 was not touched itself: pulling at 20 blanks it as a member of the same locked group, and
    // letting go brings it back.
    EXPECT_EQ(Piece(35).image->Alpha(), 0);
    player->Up(0, CellPoint({2, 2}));
    player->Wait(0.15);
    EXPECT_EQ(Piece(35).image->Alpha(), 1);

    Restart(player);
    EXPECT_FALSE(TheBoard().BordersLocked());
}

TEST(Winning, IsCelebratedInTimeAndCanBeRestarted) {
    Player player;
    StartPuzzle(player, {.timerEnabled = true});
    SolveUntil(player, 1);
    // Counted before the last piece goes in, to show that the winning join plays the completion
    // sound without a match sound.
    const int matchSounds = player.Count("sound", "place_matching_puzzle_piece");
    Solve(player);

    ASSERT_THAT(WinsOnDisk(), testing::SizeIs(1));
    EXPECT_THAT(WinsOnDisk()[0].timeSpent, testing::AllOf(testing::Gt(10), testing::Lt(100)));
    player->Wait(1.7);
    EXPECT_FALSE(Player::Has(WINNER_PANEL));
    EXPECT_EQ(player.Count("sound", "puzzle_completion1"), 1);
    EXPECT_EQ(player.Count("sound", "place_matching_puzzle_piece"), matchSounds);
    player->Wait(0.15);
    EXPECT_TRUE(Player::Has(WINNER_PANEL));

    Restart(player);
    EXPECT_FALSE(Player::Has(WINNER_PANEL));
    EXPECT_THAT(TrayPieces(), testing::SizeIs(42));
    Solve(player);
    EXPECT_THAT(WinsOnDisk(), testing::SizeIs(2));
}

TEST(Winning, APictureFinishedUpsideDownComesUprightAndWinsOnceHoweverItIsTouched) {
    Player player;
    StartPuzzle(player, WITH_ROTATION);
    const Board& board = TheBoard();
    const auto upsideDown = [&](int id) { return board.HomeCell(41 - id); };
    for (int id = 0; id < 42; ++id) {
        if (id == 24) continue;
        // Each piece is turned in the gap kept for 24, cell {3, 2}, and then moved on, which
        // leaves the gap free for the next one.
        Place(player, id, upsideDown(24));
        TurnTo(player, id, 2);
        Place(player, id, upsideDown(id));
    }
    Place(player, 24, {1, 1});
    // One quarter short of the others, so 24 can lie in the gap without joining until the first
    // tap turns it to 2.
    TurnTo(player, 24, 1);
    Place(player, 24, upsideDown(24));

    // The first turn finishes the picture, with two more queued.
    const Vec2 point = PiecePoint(24);
    for (int tap = 0; tap < 3; ++tap) player->Tap(point);
    player.WaitUntil("the last join", [] { return Game().GameCompleted(); });
    EXPECT_THAT(WinsOnDisk(), testing::SizeIs(1));
    player->Tap(point);
    player.Drag(point, {300, 300});
    player.WaitFor(WINNER_PANEL);

    for (const int id : {0, 24, 41}) EXPECT_TRUE(IsAt(PiecePoint(id), CellPoint(board.HomeCell(id))));
    player->Pause();
    ASSERT_THAT(WinsOnDisk(), testing::SizeIs(1));
    EXPECT_EQ(WinsOnDisk()[0].timeSpent, 99999);
    EXPECT_EQ(player.Count("sound", "puzzle_completion1"), 1);
}

}  // namespace
