/*
 * Sends taps, drags, wheel turns, several fingers and typed text through the player and checks
 * which control or gesture event answers. Buttons and recorded events append their names to the
 * fixture's trace, so its order shows who received what, and an empty trace shows that nobody did.
 * The collider test casts rays directly instead.
 */
#include "engine/input/collider.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/stage.h"

namespace engine {
namespace {

using support::CentreOf;

class Touch : public Stage {
protected:
    // Each button sits in the centre of its parent, so buttons on two full-screen canvases both
    // lie under middle. The name is captured by value, as the handler outlives this call.
    Button& AddButton(Object& parent, const std::string& name) {
        return kit::TextButton(parent, name, kit::Centred({300, 120}), name).OnTap(parent, [this, name] {
            trace.push_back(name);
        });
    }

    template <class... Args>
    void Record(Event<Args...>& event, const std::string& name) {
        event.Subscribe(canvas, [this, name](Args...) { trace.push_back(name); });
    }

    // Stage's members are initialised first, so the player is already launched when the screen
    // size is read.
    const Vec2 middle = ScreenSize() / 2.0f;
};

TEST_F(Touch, GoesToWhatIsDrawnOnTopUnlessThatLetsItThrough) {
    auto& camera = canvas.Add<Camera>(5);
    Object& filmed = kit::Screen(CreateObject("Root"), "Filmed", 9, camera);
    AddButton(filmed, "filmed");
    Button& overlay = AddButton(canvas, "overlay");
    auto& group = overlay.Owner().Add<CanvasGroup>();

    // Three taps leave two notes: the overlay takes the first, swallows the second while it is not
    // interactable, and lets the third through to the filmed button once it no longer blocks.
    player->Tap(middle);
    group.interactable = false;
    player->Tap(middle);
    group.blocksRaycasts = false;
    player->Tap(middle);

    EXPECT_THAT(trace, ElementsAre("overlay", "filmed"));
}

TEST_F(Touch, ARowInAColumnScrollsEachByItsOwnAxisAndADragIsNoTap) {
    ScrollView& column = kit::Scroller(canvas, "Column", kit::Whole(), Axis::Vertical);
    column.Content().SetHeight(4000);
    ScrollView& row = kit::Scroller(column.Content(), "Row", kit::Top(1536), Axis::Horizontal);
    row.Content().SetWidth(3048);
    Button& tile = AddButton(row.Content(), "tile");

    player.Drag(CentreOf(tile.Owner()), CentreOf(tile.Owner()) + Vec2{-250, 20}, 1);
    player.Drag(middle, middle + Vec2{20, -100}, 1);
    // 250 of 1000 scrollable units. If the second drag's 20 sideways leaked into the row, this
    // would read 0.23.
    EXPECT_NEAR(row.NormalizedPosition(), 0.25, 1e-3);
    EXPECT_NEAR(column.Content().AnchoredPosition().y, 100, 1);
    EXPECT_THAT(trace, ElementsAre());

    player->Wheel(middle, -1);
    player->Wait(1);
    EXPECT_NEAR(column.Content().AnchoredPosition().y, 300, 1);
    player.Tap("tile");
    EXPECT_THAT(trace, ElementsAre("tile"));
}

TEST_F(Touch, AFlingCoastsPastTheEndAndSpringsBack) {
    ScrollView& list = kit::Scroller(canvas, "List", kit::Whole(), Axis::Vertical);
    list.Content().SetHeight(2536);
    player.Drag(middle, middle - Vec2{0, 500});
    // Zero is the end of the list. Without seeing it go below zero first, a list that merely
    // stopped at the end would pass too.
    player.WaitUntil("an overshoot", [&] { return list.NormalizedPosition() < -0.01f; });
    player->Wait(2);
    EXPECT_EQ(list.NormalizedPosition(), 0);
}

TEST_F(Touch, GesturesFollowEveryFingerAndTheWheelPinchesWithoutOne) {
    GestureEvents& gestures = Gestures();
    Record(gestures.onFingerUp, "up");
    Record(gestures.onTap, "tap");
    Record(gestures.onLongPress, "long");
    Record(gestures.onDragEnd, "dropped");
    Record(gestures.onPinchEnd, "pinched");
    Vec2 dragged{0};
    float spread = 0;
    gestures.onDragMove.Subscribe(canvas, [&](const Pointer& pointer) { dragged += pointer.delta; });
    gestures.onPinchMove.Subscribe(canvas, [&](const Pinch& pinch) { spread += pinch.delta; });

    player->Tap(middle);
    player->Down(0, middle);
    player->Down(1, middle + Vec2{100, 0});
    player.Slide(1, middle + Vec2{100, 0}, middle + Vec2{400, 0});
    player->Wait(1);
    player->Up(1, middle + Vec2{400, 0});
    player->Up(0, middle);
    // The first tap gives up and tap. The still finger then gives long; lifting the moving one
    // gives up, pinched and dropped, and lifting the still one gives only up, since a long press
    // is no tap.
    EXPECT_THAT(trace, ElementsAre("up", "tap", "long", "up", "pinched", "dropped", "up"));
    EXPECT_EQ(dragged, Vec2(300, 0));
    // The distance between the fingers grows from 100 to 400.
    EXPECT_FLOAT_EQ(spread, 300);

    trace.clear();
    player->Wheel(middle, 1);
    player->Wait(1);
    EXPECT_THAT(trace, ElementsAre("pinched"));
    EXPECT_GT(spread, 300);

    trace.clear();
    SetMultiTouch(false);
    player->Down(0, middle);
    player->Down(1, middle);
    // With multi-touch off the second finger leaves no note, and the first still ends as a tap.
    player->Up(1, middle);
    EXPECT_THAT(trace, ElementsAre());
    player->Up(0, middle);
    EXPECT_THAT(trace, ElementsAre("up", "tap"));
}

TEST_F(Touch, RaysFindTheNearestColliderOfTheirLayers) {
    Object& near = kit::Group(canvas, "Near", kit::Centred({400, 20}));
    Object& far = kit::Group(canvas, "Far");
    near.Add<BoxCollider>();
    near.SetZ(-1);
    near.SetRotation(90);
    near.layer = 3;
    far.Add<BoxCollider>();

    // Turned by 90 degrees, the 400 by 20 box reaches 200 up and down but only 10 sideways, so it
    // is hit at 150 below the middle and missed at 150 beside it. Its z of -1 puts it first.
    EXPECT_THAT(RaycastAll(middle + Vec2{0, 150}), ElementsAre(&near, &far));
    EXPECT_EQ(Raycast(middle + Vec2{150, 0}), &far);
    EXPECT_EQ(Raycast(middle, ~MaskOf(3)), &far);
}

TEST_F(Touch, AFieldTakesTextOnlyWhileItHasTheKeyboard) {
    InputField& field = kit::Field(canvas, "Field", kit::Centred({600, 112}), "Search");
    field.onSubmit.Subscribe(canvas, [&](const std::string& text) { trace.push_back(text); });

    player->Type("lost");
    player.Tap("Field");
    player->Type("Caféé");
    // Must remove one whole character, though the last é takes more than one byte in UTF-8.
    player->Frame({{platform::InputEvent::Kind::Backspace}});
    player->Enter();
    // The first Enter submits and gives up the keyboard, so this one submits nothing.
    player->Enter();

    EXPECT_THAT(trace, ElementsAre("Café"));
}

}  // namespace
}  // namespace engine
