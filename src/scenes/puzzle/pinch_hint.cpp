/*
 * Draws the tutorial's two pinching hands with their shadows, touch circles and caption, and hands
 * them to PinchZoomTutorial. The parts are laid out in the closed pose, from the positions and
 * angles in Hint::SIDES, and the hands are then left lifted.
 */
#include "puzzle/game_play_manager.h"
#include "puzzle_screens/pinch_zoom_tutorial.h"
#include "scenes/puzzle/overlay_parts.h"

namespace quillory::overlay {

using namespace kit;

namespace {

using Hint = PinchZoomTutorial;

/// Midway between the fingertips.
constexpr Vec2 MIDDLE{-128, 35};
constexpr Vec2 HAND_SIZE{320, 400};
// Fractions of the hand picture: 0.375 * 320 = 120 from its left and 0.91 * 400 = 364 from its
// bottom.
constexpr Vec2 FINGERTIP{0.375f, 0.91f};
/// Each forefinger leans inwards by this much while it presses.
constexpr float LEAN_DEGREES = 38;
constexpr Vec2 SHADOW_DROP{10, -14};

constexpr float ZOOM_DIAMETER = 560;
constexpr float OUTER_DIAMETER = 320;
constexpr float TOUCH_DIAMETER = 104;
constexpr Vec2 CAPTION_SIZE{760, 200};
constexpr float CAPTION_RISE = 460;

/// A hand or its shadow, whose fingertip is on its touch circle when it is turned to `pressed`.
Object& AddHand(Object& hint, std::string name, const Hint::Side& side, float pressed, Color tint,
                Vec2 drop) {
    Object& hand = Group(hint, std::move(name), Centred({0, 0}, side.handClosed));
    // The hand is turned to its pressed angle only to place the picture, since ToParent below
    // takes this rotation into account. Without it the fingertip would miss the circle once the
    // hand presses.
    hand.SetRotation(pressed);
    const bool isLeft = side.handClosed.x < MIDDLE.x;
    Object& art = Art(hand, "hand", Centred(HAND_SIZE), tint).Owner();
    // With the pivot on the fingertip, the mirroring and the turning below leave the fingertip
    // where it is.
    art.SetPivot(FINGERTIP);
    // Converts the touch point from the hint's space into that of the turned hand. A shadow aims
    // beside the point, by its drop.
    art.SetLocalPosition(hand.ToParent({}).Inverse().Point(side.touchClosed + drop));
    // One picture serves both hands; the left one is its mirror image.
    art.SetScale({isLeft ? -1 : 1, 1});
    // Takes off the hand's own angle, so that the sum is the lean while pressing: with a pressed
    // angle of 10, the right picture gets 28, and 10 + 28 = 38.
    art.SetRotation((isLeft ? -LEAN_DEGREES : LEAN_DEGREES) - pressed);
    // The picture is a child of the hand, so it swings away from the circle with it.
    hand.SetRotation(side.lifted);
    return hand;
}

Object& AddHand(Object& hint, std::string name, const Hint::Side& side) {
    return AddHand(hint, std::move(name), side, side.pressed, WHITE, {0, 0});
}

Object& AddShadow(Object& hint, std::string name, const Hint::Side& side) {
    return AddHand(hint, std::move(name), side, side.shadowPressed, theme::SHADOW.WithAlpha(0.25f),
                   SHADOW_DROP);
}

Object& AddDisc(Object& hint, std::string name, Vec2 centre, float diameter, Color color) {
    return Rounded(hint, std::move(name), Centred(Vec2(diameter), centre), color, diameter / 2).Owner();
}

Object& AddCaption(Object& hint) {
    const Spot spot = Centred(CAPTION_SIZE, MIDDLE + Vec2{0, CAPTION_RISE});
    Object& pill = Rounded(hint, "Text", spot, theme::INK, CAPTION_SIZE.y / 2).Owner();
    Label(pill, "Label", Top(112, {0, 16, 0, 0}), "Pinch to zoom", {theme::Weight::Bold, 80}, theme::PAPER);
    Label(pill, "Mouse", Bottom(64, {0, 0, 0, 20}), "or turn the mouse wheel", theme::BODY, theme::PAPER);
    return pill;
}

}  // namespace

void AddPinchHint(const PuzzleStage& stage) {
    // Shifted back by MIDDLE, so that a part placed at MIDDLE lands on the board's resting
    // position.
    Object& object =
        Group(stage.canvas, "Pinch Zoom Tutorial", Centred({0, 0}, QLInputManager::REST_POSITION - MIDDLE));
    auto& hint = object.Add<Hint>();
    const auto& [left, right] = Hint::SIDES;
    hint.ZoomCircle = AddDisc(object, "ZoomCircle", MIDDLE, ZOOM_DIAMETER, theme::TEAL.WithAlpha(0.35f));
    hint.OuterCircle = Outline(object, "OuterCircle", Centred(Vec2(OUTER_DIAMETER), MIDDLE), theme::TEAL, 4,
                               OUTER_DIAMETER / 2)
                           .Owner();
    hint.TouchInput1 = AddDisc(object, "TouchInput1", left.touchClosed, TOUCH_DIAMETER, theme::AMBER);
    hint.TouchInput2 = AddDisc(object, "TouchInput2", right.touchClosed, TOUCH_DIAMETER, theme::AMBER);
    // Both shadows come before either hand, so that no shadow falls across a hand.
    hint.Hand1Shadow = AddShadow(object, "Hand1Shadow", left);
    hint.Hand2Shadow = AddShadow(object, "Hand2Shadow", right);
    hint.Hand1 = AddHand(object, "Hand1", left);
    hint.Hand2 = AddHand(object, "Hand2", right);
    hint.Text = AddCaption(object);
    hint.ZoomCircle->SetScale(Hint::CLOSED_SCALE);
    hint.Text->SetScale(Hint::CLOSED_SCALE);
    // Hides the parts but not the object itself, so that the component on it stays active. It has
    // to come after the last part is added.
    for (Object* part : object.Children()) part->SetActive(false);
    stage.game.TutorialScript = hint;
}

}  // namespace quillory::overlay
