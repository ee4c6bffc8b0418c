/*
 * Sends simulated fingers, wheel turns and the back button to a running puzzle and checks where
 * pieces end up, what is painted over what and what the tray holds. A test creates a Player, opens
 * a puzzle with StartPuzzle, lays pieces out with helpers such as Place and PlaceAtHome, and then
 * acts through raw input or the gestures Hold and Drag. A released piece still has to settle, so
 * AwaitRest comes between a release and a check on its resting place.
 */
#include "board_checks.h"
#include "engine/render/draw_order.h"
#include "puzzle/input_manager.h"
#include "puzzle/spare_touch_components.h"
#include "puzzle/tray.h"
#include "puzzle/tray_cell.h"

namespace {

using namespace quillory;
using namespace support;

constexpr Vec2 ON_THE_TRAY{1930, 700};

/// Whether `upper` is painted after `lower`.
bool IsDrawnOver(const Object& upper, const Object& lower) {
    std::vector<Placement> placements;
    PlaceGraphics(placements);
    const auto placeOf = [&](const Object& object) {
        return std::ranges::find(placements, object.parts.graphic.Get(), &Placement::graphic);
    };
    // An unpainted `upper` has to be ruled out first, because its end iterator would compare
    // greater than every real place. An unpainted `lower` makes the comparison false by itself, so
    // the answer is true only if both are painted.
    return placeOf(upper) != placements.end() && placeOf(upper) > placeOf(lower);
}

TEST(Handling, APieceFlickedOutOfTheTrayIsUnderTheFingerAtOnce) {
    for (const platform::Screen& screen : {TABLET, PHONE}) {
        Player player({screen});
        StartPuzzle(player, {QLPuzzleType::x288});
        const int id = TrayPieces()[2];
        const Vec2 to = CellPoint({3, 9}) + 9.0f;
        player->Down(0, FindInTray(player, id));
        player->Move(0, to);
        EXPECT_TRUE(IsAt(PiecePoint(id), to));

        player->Up(0, to);
        AwaitRest(player);
        EXPECT_TRUE(IsAt(PiecePoint(id), CellPoint({3, 9})));
        EXPECT_THAT(TrayPieces(), testing::Not(testing::Contains(id)));
        EXPECT_EQ(player.Count("sound", "drag_piece_out"), 1);
    }
}

TEST(Handling, TwoFingersKeepTheirGripsAtAnyZoomAndAThirdTakesNeither) {
    Player player;
    StartPuzzle(player);
    PlaceAtHome(player, {16, 17, 25});
    for (int notch = 0; notch < 5; ++notch) player->Wheel(PiecePoint(17), 1);
    player->Wait(1);
    // The fingers grip at opposite offsets, 16 at +grip and 25 at -grip, hence the opposite signs
    // below: the first finger ends at {550, 450}, so 16 belongs at {510, 475}; the second ends at
    // {1300, 1100}, so 25 belongs at {1340, 1075}.
    const Vec2 grip{40, -25};
    const Vec2 first{500, 400};
    const Vec2 second{1300, 1100};
    player->Down(0, PiecePoint(16) + grip);
    player->Down(1, PiecePoint(25) - grip);
    player->Move(0, first);
    player->Move(1, second);

    // The third finger lands exactly where the first one holds its piece, wanders off and lifts;
    // the first then moves again to show that its grip survived.
    player->Down(2, first);
    player->Move(2, {900, 200});
    player->Up(2, {900, 200});
    player->Move(0, first + 50.0f);

    EXPECT_TRUE(IsAt(PiecePoint(16), first + 50.0f - grip));
    EXPECT_TRUE(IsAt(PiecePoint(25), second + grip));
    player->Up(0, first);
    player->Up(1, second);
    AwaitRest(player);
    EXPECT_TRUE(BoardIsSound());
}

TEST(Handling, OnlyASinglePieceGoesBackIntoTheTray) {
    Player player;
    StartPuzzle(player);
    PlaceAtHome(player, {8, 9, 30});
    // 30 lies alone, while 8 and 9 have joined as neighbours, so dropping 9 on the tray tries to
    // put in a group of two. That group stays on the board and adds no drag_piece_in sound.
    for (const int id : {30, 9}) {
        Hold(player, id, ON_THE_TRAY);
        EXPECT_TRUE(IsDrawnOver(Piece(id).Owner(), *FindObject("Tray")));
        player->Up(0, ON_THE_TRAY);
        AwaitRest(player);
    }
    EXPECT_EQ(Groups(), (GroupList{{8, 9}}));
    EXPECT_THAT(TrayPieces(), testing::Contains(30));
    EXPECT_EQ(player.Count("sound", "drag_piece_in"), 1);

    Hold(player, 30, {600, 600});
    EXPECT_TRUE(IsDrawnOver(*FindObject("Tray"), Piece(9).Owner()));
}

TEST(Handling, TheTrayScrollsFromACellFromAGapAndByTheWheel) {
    Player player;
    StartPuzzle(player);
    const auto offset = [] { return Game().inventoryTiles->Owner().AnchoredPosition().y; };
    const Vec2 cell = FindInTray(player, TrayPieces()[4]);
    player.Drag(cell, cell + Vec2{-40, -300}, 0.5);
    EXPECT_NEAR(offset(), 300, 2);
    player.Drag({2040, 900}, {2040, 700}, 0.5);
    EXPECT_NEAR(offset(), 500, 2);
    player->Wheel(cell, -1);
    player->Wait(1);
    EXPECT_NEAR(offset(), 700, 4);
    EXPECT_THAT(Groups(), testing::IsEmpty());
    EXPECT_FLOAT_EQ(ViewScale(), 0.94f);
}

TEST(Handling, TheSmallerAndTheLaterLieOnTopAndAreFoundFirst) {
    Player player;
    StartPuzzle(player);
    Place(player, 30, {2, 1});
    Place(player, 20, {2, 1});
    PlaceAtHome(player, {1, 2, 3});
    // Laid last, yet it brings 1 and 3 along, and a group of three lies beneath the single pieces.
    // Between the two singles, the later 20 lies over 30.
    Place(player, 2, {2, 1});
    for (int session = 0; session < 2; ++session) {
        EXPECT_TRUE(IsDrawnOver(Piece(20).Owner(), Piece(30).Owner()));
        EXPECT_TRUE(IsDrawnOver(Piece(30).Owner(), Piece(2).Owner()));
        if (session == 0) RelaunchAndContinue(player);
    }
    int row = 3;
    for (const int id : {20, 30, 2}) {
        // Each drag starts from the same point and takes whatever is on top, so the three leave
        // from the top down, to rows 3, 4 and 5.
        player.Drag(CellPoint({2, 1}), CellPoint({1, row}));
        AwaitRest(player);
        EXPECT_TRUE(IsAt(PiecePoint(id), CellPoint({1, row++})));
    }
}

TEST(Handling, ATouchNearAPiecesEdgeTakesThatPieceAndNotItsNeighbour) {
    Player player;
    StartPuzzle(player);
    Place(player, 30, {2, 2});
    Place(player, 5, {3, 2});
    const Vec2 nearEdge{90, 0};
    player.Drag(PiecePoint(30) + nearEdge, CellPoint({2, 4}) + nearEdge);
    AwaitRest(player);
    EXPECT_TRUE(IsAt(PiecePoint(30), CellPoint({2, 4})));
}

TEST(Handling, TapsQueueUpToThreeTurnsOfTheWholeGroup) {
    Player player;
    StartPuzzle(player, WITH_ROTATION);
    PlaceAtHome(player, {16, 17});
    const Vec2 point = PiecePoint(16);
    // Four counted taps would bring the rotation back to 0; ending at 3 shows that the fourth was
    // dropped. The group turns round the tapped piece, so 16 stays put and 17 goes from {3, 2} to
    // {2, 3}.
    for (int tap = 0; tap < 4; ++tap) player->Tap(point);
    AwaitRest(player);

    EXPECT_EQ(Piece(17).rotation, 3);
    EXPECT_TRUE(IsAt(PiecePoint(16), point));
    EXPECT_TRUE(IsAt(PiecePoint(17), CellPoint({2, 3})));
    EXPECT_TRUE(BoardIsSound());
}

TEST(Handling, ShadowsFallToTheLowerRightOfATurnedGroupWhetherItRestsOrIsHeld) {
    Player player;
    StartPuzzle(player, WITH_ROTATION);
    PlaceAtHome(player, {17, 16});
    TurnTo(player, 16, 1);
    const auto expectShadows = [](const Object& parent, float distance) {
        for (const int id : {16, 17}) {
            const Object& shadow = *Piece(id).shadowRef;
            EXPECT_EQ(shadow.Parent(), &parent);
            // The offset is the same on the screen's x and y; one that turned along with the group
            // would fail after the quarter turn above.
            EXPECT_TRUE(IsAt(CentreOf(shadow), PiecePoint(id) + distance * ViewScale()));
            EXPECT_TRUE(IsDrawnOver(Piece(id).Owner(), shadow));
        }
    };
    expectShadows(TheBoard().GroupObject(16), 3);
    Hold(player, 17, {600, 600});
    // While held, both shadows hang from piece 17, the one under the finger, at twice the resting
    // distance.
    expectShadows(Piece(17).Owner(), 6);
    RelaunchAndContinue(player, WITH_ROTATION);
    expectShadows(TheBoard().GroupObject(16), 3);

    Restart(player);
    EXPECT_FALSE(Player::Has("17(Clone)"));
}

TEST(Handling, APieceFollowsItsFingerOnlyWhereThatMeetsTheDragPlane) {
    using Plane = TouchRoutingManager::DragPlaneType;
    Player player;
    StartPuzzle(player);
    Object& leftPart = CreateObject("Left part");
    leftPart.SetLocalPosition({-512, 0});
    leftPart.SetZ(100);
    QLInputManager::Instance()->dragPlaneCollider = leftPart.Add<BoxCollider>(Vec2{1024, 1536});
    Place(player, 5, {1, 1});
    const Vec2 start = PiecePoint(5), left{700, 500}, right{1500, 500};

    // XY follows the finger all the way. XZ is not met, so the piece stays at `start`. The
    // collider spans the left half, so the piece follows to `left` and stays there when the finger
    // goes on to `right`.
    for (const auto& [plane, end] :
         {std::pair{Plane::XY, right}, {Plane::XZ, start}, {Plane::UseCollider, left}}) {
        QLInputManager::Instance()->dragPlaneType = plane;
        Hold(player, 5, left);
        player->Move(0, right);
        EXPECT_TRUE(IsAt(PiecePoint(5), end));
        player->Up(0, start);
        AwaitRest(player);
    }
}

TEST(Handling, ASwipeReachesTheSwipeComponentOnWhichItBegan) {
    Player player;
    StartPuzzle(player);
    Object& pad = CreateObject("Pad");
    pad.Add<BoxCollider>(Vec2{200});
    auto& handler = pad.Add<SwipeHandler>();
    int swipes = 0;
    handler.OnSwipe.Subscribe(handler, [&](SwipeHandler&) { ++swipes; });
    player.Drag({1024, 768}, {500, 768});
    // This swipe begins beside the pad and ends on it, so it must not count; the velocity still
    // points left from the first.
    player.Drag({500, 768}, {1024, 768});
    EXPECT_EQ(swipes, 1);
    EXPECT_LT(handler.Velocity().x, 0);
}

TEST(Handling, NothingTurnsWithoutTheOptionAndNothingMovesUnderAPopup) {
    Player player;
    StartPuzzle(player);
    PlaceAtHome(player, {0});
    const Vec2 point = PiecePoint(0);
    player->Tap(point);
    player->Back();
    player->Wait(1);
    player.Drag(point, CellPoint({1, 1}));
    AwaitRest(player);
    EXPECT_EQ(Piece(0).rotation, 0);
    EXPECT_TRUE(IsAt(PiecePoint(0), point));
}

}  // namespace
