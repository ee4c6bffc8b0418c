/*
 * Drives the puzzle view with pinches, wheel notches and drags, and checks its scale and position.
 * Gestures go past a limit while the fingers are down, where the view may overshoot, and the view
 * is checked again after the lift and a wait, when it has to have sprung back.
 */
#include "board_checks.h"
#include "puzzle/input_manager.h"

namespace {

using namespace quillory;
using namespace support;

constexpr Vec2 MIDDLE{900, 768};

Vec2 ViewPosition() {
    return QLInputManager::Instance()->BorderCanvasContainer->LocalPosition();
}

/// Two fingers about a point, which stay down.
void Spread(Player& player, Vec2 about, float from, float to) {
    constexpr int STEPS = 30;
    // Finger 0 lies half the distance below the point and finger 1 half above it: 100 apart about
    // y 768 puts them at 718 and 818.
    const auto finger = [&](int number, float apart) { return about + Vec2{0, apart * (number - 0.5f)}; };
    for (const int number : {0, 1}) player->Down(number, finger(number, from));
    for (int step = 1; step <= STEPS; ++step) {
        for (const int number : {0, 1})
            player->Move(number, finger(number, Lerp(from, to, 1.f * step / STEPS)));
    }
}

void LiftBoth(Player& player) {
    for (const int number : {0, 1}) player->Up(number, MIDDLE);
}

TEST(View, APinchGivesWayBeyondItsLimitsAndSpringsBack) {
    Player player;
    StartPuzzle(player);
    // The fingers end 14 times as far apart, which would take the starting scale of 0.94 beyond
    // 13; the upper bound of 1.986 shows how little the view gives.
    Spread(player, MIDDLE, 100, 1400);
    EXPECT_THAT(ViewScale(), testing::AllOf(testing::Gt(1.5f), testing::Lt(1.986f)));
    player->Up(0, MIDDLE - Vec2{0, 700});
    player->Up(1, MIDDLE + Vec2{0, 700});
    player->Wait(0.35);
    EXPECT_FLOAT_EQ(ViewScale(), 1.333f);

    Spread(player, {500, 768}, 1400, 100);
    EXPECT_THAT(ViewScale(), testing::AllOf(testing::Gt(0.537f), testing::Lt(0.75f)));
    player->Up(0, {500, 718});
    player->Up(1, {500, 818});
    player->Wait(0.35);
    EXPECT_FLOAT_EQ(ViewScale(), 0.8f);
    EXPECT_TRUE(IsAt(ViewPosition(), {-124, 0}));
}

TEST(View, APinchWithAFingerOnAPieceMovesThePieceInstead) {
    Player player;
    StartPuzzle(player);
    Place(player, 5, {3, 2});
    const Vec2 point = PiecePoint(5);
    // Finger 1 starts on the piece, 200 above the middle of the pinch, and ends 400 above it, so
    // the piece has to follow by 200 while the scale stays.
    Spread(player, point - Vec2{0, 200}, 400, 800);
    EXPECT_FLOAT_EQ(ViewScale(), 0.94f);
    EXPECT_TRUE(IsAt(PiecePoint(5), point + Vec2{0, 200}));
    LiftBoth(player);
}

TEST(View, TheWheelZoomsAboutThePointerOverAPieceAndSpringsBack) {
    for (const platform::Screen& screen : {TABLET, PHONE}) {
        Player player({screen});
        StartPuzzle(player);
        Place(player, 5, {2, 3});
        const Vec2 point = PiecePoint(5);
        for (int notch = 0; notch < 20; ++notch) player->Wheel(point, 1);
        EXPECT_GT(ViewScale(), 1.5f);
        player->Wait(1);
        EXPECT_FLOAT_EQ(ViewScale(), 1.333f);
        EXPECT_TRUE(IsAt(PiecePoint(5), point));

        player.Tap("Toggle - Zoom");
        player->Wheel(point, -3);
        EXPECT_FLOAT_EQ(ViewScale(), 1.333f);
        player.Tap("Button - Fit To Screen");
        player->Wait(1);
        EXPECT_FLOAT_EQ(ViewScale(), 1);
        EXPECT_TRUE(IsAt(ViewPosition(), {-124, 0}));
    }
}

TEST(View, PansOnlyOnceSwitchedOnAndSlidesBackWithinItsLimits) {
    Player player;
    StartPuzzle(player);
    player.Drag(MIDDLE, MIDDLE + 100.0f);
    EXPECT_TRUE(IsAt(ViewPosition(), {-124, 0}));

    player.Tap("Toggle - Pan");
    player.Drag(MIDDLE, MIDDLE + 100.0f);
    EXPECT_TRUE(IsAt(ViewPosition(), {-24, -100}));

    // Comes to 33.5. The view starts at -24, so following the finger's 1600 would take it to 1576;
    // it has to stop between 233.5 and 596, then settle at 33.5.
    const float limit = 2250 * (0.94f - 0.8f) / 2 - 124;
    player->Down(0, {100, 768});
    player.Slide(0, {100, 768}, {1700, 768}, 60);
    EXPECT_THAT(ViewPosition().x, testing::AllOf(testing::Gt(limit + 200), testing::Lt(limit + 2250 / 4.f)));
    player->Up(0, {1700, 768});
    player->Wait(1);
    EXPECT_TRUE(IsAt(ViewPosition(), {limit, -100}));
}

TEST(View, AHeldPieceStaysUnderItsFingerWhileAnotherPans) {
    Player player;
    StartPuzzle(player);
    player.Tap("Toggle - Pan");
    Hold(player, 5, {400, 400}, 1);
    player.Drag(MIDDLE, MIDDLE + 100.0f);
    // The view has moved by 100 since the piece was taken; an offset kept from before the pan
    // would leave the piece beside the finger.
    player->Move(1, {500, 500});
    EXPECT_TRUE(IsAt(ViewPosition(), {-24, -100}));
    EXPECT_TRUE(IsAt(PiecePoint(5), {500, 500}));
}

}  // namespace
