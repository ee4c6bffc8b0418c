/*
 * Checks how values move over time: easing curves, tweens that compete or run on different clocks,
 * positions kept through a change of parent, and the playing position of a sound. The easing test
 * calls its function directly, while the others build on the fixture's canvas and step the player
 * by exact amounts.
 */
#include "engine/audio/audio_source.h"
#include "engine/stage.h"

namespace engine {
namespace {

using Motion = Stage;

// At a quarter of the way QuadOut gives 1 - 0.75 * 0.75 = 0.4375, and BackInOut is below zero
// because it first swings back.
TEST(Easing, CurvesPassThroughTheirTextbookValues) {
    const std::vector<std::pair<Ease, float>> atAQuarter{
        {Ease::Linear, 0.25f},     {Ease::SineInOut, 0.1464f}, {Ease::QuadOut, 0.4375f},
        {Ease::CubicIn, 0.0156f},  {Ease::CubicOut, 0.5781f},  {Ease::CubicInOut, 0.0625f},
        {Ease::QuintOut, 0.7627f}, {Ease::ExpoIn, 0.0055f},    {Ease::ExpoOut, 0.8232f},
        {Ease::CircIn, 0.0318f},   {Ease::BackOut, 0.8174f},   {Ease::BackInOut, -0.0997f}};
    for (const auto& [ease, value] : atAQuarter)
        EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-4) << static_cast<int>(ease);
}

// MoveX waits 0.5 s and runs 0.25 s, so it ends at 0.75 s, before Move would at 1 s. The replaced
// Move never calls its Then, while Scale is untouched and finishes.
TEST_F(Motion, ALaterTweenTakesOverOnlyItsOwnProperty) {
    Object& object = canvas.AddChild("Mover");
    auto& owner = object.Add<Component>();
    owner.Tween().Move({600, 0}, 1).Then([&] { trace.emplace_back("first"); });
    owner.Tween().Scale({2, 2}, 1).Then([&] { trace.emplace_back("scale"); });
    owner.Tween().MoveX(-50, 0.25f).Delay(0.5f).Then([&] { trace.emplace_back("second"); });

    player->Wait(0.75);
    EXPECT_THAT(trace, ElementsAre("second"));
    player->Wait(1);
    EXPECT_THAT(trace, ElementsAre("second", "scale"));
    EXPECT_EQ(object.LocalPosition(), Vec2(-50, 0));
}

TEST_F(Motion, OnlyRealTimeTweensMoveWhileGameTimeStands) {
    Object& real = canvas.AddChild("Real");
    Object& game = canvas.AddChild("Game");
    auto& owner = canvas.Add<Component>();
    owner.Tween(real).Rotate(720, 2).Loop().RealTime();
    owner.Tween(game).Rotate(720, 2);
    SetTimeScale(0);

    player->Wait(2.5);
    // 720 degrees in 2 s is 360 a second, so 2.5 s is one full loop and 0.5 s of the next: 180.
    EXPECT_NEAR(real.Rotation(), 180, 0.01);
    EXPECT_EQ(game.Rotation(), 0);
}

TEST_F(Motion, ANewParentKeepsAnObjectExactlyWhereItWasUnderAZoomedView) {
    Object& view = canvas.AddChild("View");
    view.SetScale(0.937f);
    view.SetLocalPosition({-124.3f, 7.7f});
    Object& carrier = view.AddChild("Carrier");
    carrier.SetLocalPosition({128, 384});
    carrier.SetRotation(-270);
    Object& piece = kit::Group(view, "Piece", kit::Centred({440, 440}, {384, 384}));
    const Vec2 onScreen = piece.ScreenRect().Centre();

    piece.SetParent(carrier);
    EXPECT_LT(glm::distance(piece.ScreenRect().Centre(), onScreen), 1e-3);
    // Going back must restore the exact numbers, so rounding from the trip through the turned
    // carrier may not remain.
    piece.SetParent(view);
    EXPECT_EQ(piece.LocalPosition(), Vec2(384, 384));
    EXPECT_EQ(piece.Rotation(), 0);
}

TEST_F(Motion, ASoundsPositionStandsWhilePausedAndReturnsToZeroAtItsEnd) {
    auto& source = canvas.Add<AudioSource>();
    source.clip = "sounds/dreams.ogg";
    source.Play();
    player->Wait(2);
    source.Pause();
    player->Wait(5);
    source.UnPause();
    player->Wait(1);
    // 2 s before the pause and 1 s after it count; the 5 s between do not.
    EXPECT_NEAR(source.Position(), 3, 0.01);

    player->Wait(source.Length());
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Position(), 0);
}

}  // namespace
}  // namespace engine
