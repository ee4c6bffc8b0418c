/*
 * Checks the two tools in the eye menu: EDGES, which filters the tray and is switched off by
 * choosing it again, and COLLECT, which sends loose pieces back to the tray and pulls groups onto
 * the board. AwaitCollected can return while a piece is still flying, so tests that need a settled
 * board also use AwaitRest or a plain wait.
 */
#include "board_checks.h"

namespace {

using namespace quillory;
using namespace support;

/// No two of them are neighbours.
void ScatterLoosePieces(Player& player) {
    // Rows have seven pieces, an odd number, so steps of two shift by one from row to row and give
    // a chequerboard of 21 pieces.
    for (int id = 0; id < 42; id += 2) PlaceAtHome(player, {id});
}

TEST(EdgeFilter, ShowsOnlyEdgePiecesUntilItIsSwitchedOff) {
    Player player;
    StartPuzzle(player);
    PlaceAtHome(player, {0, 10});
    ChooseInEyeMenu(player, "EDGES");
    // A board of 7 by 6 has 22 edge pieces, and 0 is already on the board. The filter outlasts the
    // restart below, which brings the count back to 22.
    EXPECT_THAT(TrayPieces(), testing::AllOf(testing::SizeIs(21), testing::Not(testing::Contains(8))));
    Restart(player);
    EXPECT_THAT(TrayPieces(), testing::SizeIs(22));
    PlaceAtHome(player, {0});
    ChooseInEyeMenu(player, "EDGES");
    EXPECT_THAT(TrayPieces(), testing::SizeIs(41));
}

TEST(EdgeFilter, SaysSoWhileItLeavesTheTrayEmpty) {
    constexpr const char* NOTICE = "No edges left";
    Player player;
    StartPuzzle(player);
    ChooseInEyeMenu(player, "EDGES");
    PlaceAtHome(player, {0, 1});
    EXPECT_FALSE(Player::Sees(NOTICE));

    SolveUntil(player, 0);
    EXPECT_TRUE(Player::Sees(NOTICE));
    ChooseInEyeMenu(player, "EDGES");
    EXPECT_FALSE(Player::Sees(NOTICE));
    // With the edges all placed, the tray still holds the 42 - 22 = 20 inner pieces that the
    // filter had hidden.
    EXPECT_THAT(TrayPieces(), testing::SizeIs(20));
    ChooseInEyeMenu(player, "EDGES");
    EXPECT_TRUE(Player::Sees(NOTICE));
    Restart(player);
    EXPECT_FALSE(Player::Sees(NOTICE));
    EXPECT_THAT(TrayPieces(), testing::SizeIs(22));
}

/// A piece that comes back to a filtered tray shows in it whatever its kind, and the line gives way.
TEST(EdgeFilter, ItsLineGivesWayToAPieceThatComesBack) {
    constexpr const char* NOTICE = "No edges left";
    constexpr Vec2 ON_THE_TRAY{1930, 700};
    constexpr int INNER = 8;
    constexpr Cell ALONE{3, 3};
    Player player;
    StartPuzzle(player);
    Place(player, INNER, ALONE);
    ChooseInEyeMenu(player, "EDGES");
    SolveUntil(player, 0);
    ASSERT_TRUE(Player::Sees(NOTICE));

    Hold(player, INNER, ON_THE_TRAY);
    player->Up(0, ON_THE_TRAY);
    AwaitRest(player);
    EXPECT_THAT(TrayPieces(), testing::ElementsAre(INNER));
    EXPECT_FALSE(Player::Sees(NOTICE));
    Place(player, INNER, ALONE);
    EXPECT_TRUE(Player::Sees(NOTICE));

    ChooseInEyeMenu(player, "COLLECT");
    AwaitCollected(player);
    EXPECT_THAT(TrayPieces(), testing::ElementsAre(INNER));
    EXPECT_FALSE(Player::Sees(NOTICE));
}

TEST(CollectTool, FliesLoosePiecesHomeAndPullsGroupsInWithoutTurningThem) {
    Player player;
    StartPuzzle(player, WITH_ROTATION);
    PlaceAtHome(player, {8, 9, 10, 22, 23, 33});
    // Takes 9 and 10 along to columns 6 and 7, one beyond the board. The tool must therefore pull
    // the group back by one column, to 4, 5 and 6.
    Place(player, 8, {5, 1});
    ChooseInEyeMenu(player, "COLLECT");
    AwaitCollected(player);
    AwaitRest(player);

    EXPECT_EQ(Groups(), (GroupList{{8, 9, 10}, {22, 23}}));
    EXPECT_TRUE(IsAt(PiecePoint(8), CellPoint({4, 1})));
    EXPECT_TRUE(IsAt(PiecePoint(10), CellPoint({6, 1})));
    EXPECT_TRUE(IsAt(PiecePoint(22), CellPoint({1, 3})));
    EXPECT_EQ(player.Count("sound", "move_pieces_in_UI_loop_short"), 1);
    PlaceAtHome(player, {33});
    EXPECT_EQ(Piece(33).Owner().Scale().x, 1);
    EXPECT_TRUE(BoardIsSound());
}

TEST(CollectTool, AFlyingPieceCanBeNeitherPickedUpNorJoinedAndIsSavedAsInTheTray) {
    Player player;
    StartPuzzle(player);
    ScatterLoosePieces(player);
    const int neighbour = 39;
    ChooseInEyeMenu(player, "COLLECT");
    AwaitCollected(player);
    // 40 is still under way here. It counts as on the board although its index already says off
    // the board, and that is the state in which the finger, the save and a new neighbour must all
    // leave it alone.
    ASSERT_TRUE(Piece(40).IsOnBoard());

    player->Down(1, PiecePoint(40));
    player->Move(1, CellPoint({0, 0}));
    player->Up(1, CellPoint({0, 0}));
    EXPECT_GT(PiecePoint(40).x, CellPoint({5, 5}).x);
    EXPECT_EQ(Piece(40).currentIndex, TheBoard().OffBoardIndex());
    player->Pause();
    player->Resume();
    PlaceAtHome(player, {neighbour});
    player->Wait(3);
    EXPECT_EQ(Groups(), (GroupList{{neighbour}}));
    EXPECT_TRUE(BoardIsSound());

    // The game goes back to the save made by the pause, before 39 was laid. With 40 saved as in
    // the tray, no group is left.
    player.KillAndRelaunch();
    ContinuePuzzle(player);
    EXPECT_THAT(Groups(), testing::IsEmpty());
}

TEST(CollectTool, PassesOverWhatAFingerHolds) {
    Player player;
    StartPuzzle(player);
    PlaceAtHome(player, {8, 9, 30});
    // 8 goes along to column -1, so the tool would pull this group in if no finger held it.
    Place(player, 9, {0, 1});
    Hold(player, 9, CellPoint({0, 3}), 1);
    Hold(player, 30, CellPoint({3, 3}), 2);
    ChooseInEyeMenu(player, "COLLECT");
    AwaitCollected(player);

    EXPECT_TRUE(IsAt(PiecePoint(9), CellPoint({0, 3})));
    EXPECT_TRUE(IsAt(PiecePoint(30), CellPoint({3, 3})));
    player->Up(1, CellPoint({1, 3}));
    player->Up(2, CellPoint({3, 3}));
    AwaitRest(player);
    EXPECT_TRUE(BoardIsSound());
}

TEST(CollectTool, EndsWithALeaveOrARestartAndDragsWorkAgain) {
    for (const bool leaves : {true, false}) {
        Player player;
        StartPuzzle(player);
        ScatterLoosePieces(player);
        ChooseInEyeMenu(player, "COLLECT");
        if (leaves) {
            Leave(player);
            ContinuePuzzle(player);
        } else {
            Restart(player);
        }
        PlaceAtHome(player, {40, 39});
        // Gives a flight left over from the ended session time to show itself by carrying a piece
        // off.
        player->Wait(5);
        EXPECT_EQ(Groups(), (GroupList{{39, 40}}));
        EXPECT_TRUE(BoardIsSound());
    }
}

}  // namespace
