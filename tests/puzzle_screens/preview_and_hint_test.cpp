/*
 * Drives the preview window and the two-finger zoom hint on a timed puzzle that the fixture has
 * already started. The tests send touches through the player, then read back the window's place
 * and size or look up the hint's objects by name.
 */
#include "playing.h"

namespace quillory {
namespace {

using namespace support;

class Preview : public Playing {
protected:
    // The base constructor has started the puzzle by now, so there is an eye menu to choose from.
    Preview() { ChooseInEyeMenu(player, "PREVIEW"); }

    static Object& Window() { return *FindObject(PREVIEW_WINDOW); }
};

TEST_F(Preview, FollowsADragOnItAndStaysInsideItsArea) {
    const Vec2 start = CentreOf(Window());
    player.Drag({100, 100}, {300, 300});
    EXPECT_EQ(CentreOf(Window()), start);

    // The grab is 50 off centre. The window must move by the finger's path, (-200, 100), and not
    // jump to centre itself under the finger.
    player.Drag(start + Vec2{50, 0}, start + Vec2{-150, 100});
    EXPECT_LT(glm::distance(CentreOf(Window()), start + Vec2{-200, 100}), 0.1f);

    const Vec2 half = Window().Size() / 2.0f;
    // Screen y grows downwards and anchored y upwards, so a drag to y 5 ends at the upper limit,
    // 1499.
    player.Drag(CentreOf(Window()), {2040, 5});
    EXPECT_LT(glm::distance(Window().AnchoredPosition(), Vec2{1799, 1499} - half), 0.1f);
    player.Drag(CentreOf(Window()), {5, 1530});
    EXPECT_LT(glm::distance(Window().AnchoredPosition(), half + 1.0f), 0.1f);
}

TEST_F(Preview, APinchOnItResizesItAndLeavesTheBoardAlone) {
    const Vec2 boardScale = View().Scale();
    const float width = Window().Size().x;
    // Spreading the fingers by 80 widens the window by about 160. The two pinches after this one
    // run into the limits, 900 and 450.
    Pinch(CentreOf(Window()), 100, 180);
    EXPECT_NEAR(Window().Size().x, width + 160, 30);

    Pinch(CentreOf(Window()), 100, 400);
    EXPECT_NEAR(Window().Size().x, 900, 0.01f);
    EXPECT_NEAR(Window().Size().y, 768, 0.01f);
    Pinch(CentreOf(Window()), 380, 40);
    EXPECT_NEAR(Window().Size().x, 450, 0.01f);
    EXPECT_EQ(View().Scale(), boardScale);
}

TEST_F(Preview, APopupOverItTakesTheDrag) {
    const Vec2 start = CentreOf(Window());
    player->Back();
    player->Wait(1);
    player.Drag(start, start + Vec2{200, 0});
    EXPECT_EQ(CentreOf(Window()), start);

    AnswerWith(player, "NO");
    player.Tap("Button - Close Preview");
    EXPECT_FALSE(Player::Has(PREVIEW_WINDOW));
}

TEST(PreviewOnAWideScreen, ReachesTheTray) {
    Player player({WIDE_TABLET});
    StartPuzzle(player);
    ChooseInEyeMenu(player, "PREVIEW");
    const Object& window = *FindObject(PREVIEW_WINDOW);
    player.Drag(CentreOf(window), {2720, 700});
    EXPECT_NEAR(CentreOf(window).x + window.Size().x / 2, 2732 - QLInputManager::TRAY_WIDTH, 1.1f);
}

using PinchHint = Playing;

TEST_F(PinchHint, ComesBackUntilItHasRunForFifteenSeconds) {
    LeaveAndContinue();
    player.WaitFor("TouchInput1");
    int loops = 0;
    for (bool touching = true; Player::Has("Hand1"); player->Frame()) {
        // exchange() returns the old state and stores the new one before the right side reads it,
        // so a loop is counted when the touch goes from shown to gone.
        loops += std::exchange(touching, Player::Has("TouchInput1")) && !touching;
        // Ends the test if the hint stays on past its time.
        ASSERT_LT(Game().timer->TimeElapsed, 20);
    }
    EXPECT_EQ(loops, 7);

    LeaveAndContinue();
    player->Wait(1);
    EXPECT_FALSE(Player::Has("Hand1"));
}

TEST_F(PinchHint, EndsForGoodAtTheFirstZoom) {
    player.WaitFor("Hand1");
    Pinch({900, 768}, 200, 300);
    EXPECT_FALSE(Player::Has("Hand1"));

    LeaveAndContinue();
    player->Wait(1);
    EXPECT_FALSE(Player::Has("Hand1"));
}

}  // namespace
}  // namespace quillory
