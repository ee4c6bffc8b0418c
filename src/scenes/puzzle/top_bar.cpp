/*
 * Builds the bar of three switches at the top of the puzzle scene and the flap that folds it away.
 * Each part is wired to the Menu as it is made: taps and toggles call the Menu's methods, and the
 * Menu is handed the parts themselves. The bar starts unfolded, and a clipped area cuts off
 * whatever reaches past its edges.
 */
#include "engine/input/gestures.h"
#include "scenes/puzzle/overlay_parts.h"

namespace quillory::overlay {

using namespace kit;

namespace {

using theme::STEP;

// As wide as the flap's travel, so that folding shifts the flap by exactly one bar width.
constexpr Vec2 BAR_SIZE{Menu::FLAP_HIDDEN_X - Menu::FLAP_SHOWN_X, TOP_BUTTON_SIZE.y};
// Three equal switches, after one STEP is set aside. They start at the bar's left edge, so that
// STEP stays free at its right end.
constexpr Vec2 SWITCH_SIZE{(BAR_SIZE.x - STEP) / 3, BAR_SIZE.y};
constexpr Vec2 SWITCH_FACE{120, 68};
constexpr float SWITCH_ICON = 52;
constexpr float LABEL_HEIGHT = 40;
constexpr Insets FLAP_INSETS{STEP, 20, STEP / 2, 20};
constexpr float ARROW_SIZE = 64;

void AddSwitchFace(Object& face, Tone tone, Icon icon) {
    Object& pill =
        Rounded(face, "Pill", At(anchor::TOP, {0, -12}, SWITCH_FACE), tone.face, SWITCH_FACE.y / 2).Owner();
    Glyph(pill, "Icon", Whole(), icon, SWITCH_ICON, tone.content);
}

Object& Slot(Object& bar, std::string name, int index) {
    return Group(bar, std::move(name),
                 At(anchor::LEFT, {SWITCH_SIZE.x * static_cast<float>(index), 0}, SWITCH_SIZE));
}

Text& AddCaption(Object& look, std::string caption) {
    return Label(look, "Label", Bottom(LABEL_HEIGHT, {.bottom = 12}), std::move(caption), theme::BADGE,
                 theme::PAPER);
}

/// Answers its caption.
Text& DressSwitch(Toggle& toggle, Icon icon, std::string caption) {
    Object& look = Dress(toggle);
    // Both faces are built and ShowByState picks between them. The caption hangs beside them on
    // the look, so one text serves both states.
    Object &on = Group(look, "On"), &off = Group(look, "Off");
    AddSwitchFace(on, tone::MAIN, icon);
    AddSwitchFace(off, {theme::INK_RAISED, theme::PAPER_SOFT}, icon);
    ShowByState(toggle, on, off);
    return AddCaption(look, std::move(caption));
}

void AddSwitches(Object& bar, Menu& menu) {
    menu.zoomToggle = Slot(bar, "Toggle - Zoom", 0).Add<Toggle>(true);
    menu.zoomLabel = DressSwitch(*menu.zoomToggle, Icon::ZoomIn, "ZOOM");
    menu.zoomToggle->onValueChanged.Subscribe(menu, &Menu::ToggleZoom);

    menu.panToggle = Slot(bar, "Toggle - Pan", 1).Add<Toggle>(true);
    menu.panLabel = DressSwitch(*menu.panToggle, Icon::Pan, "PAN");
    menu.panToggle->onValueChanged.Subscribe(menu, &Menu::TogglePan);

    menu.fitToScreenToggle =
        Slot(bar, "Button - Fit To Screen", 2).Add<Button>().OnTap(menu, &Menu::ToggleFitToScreen);
    Object& look = Dress(*menu.fitToScreenToggle);
    AddSwitchFace(look, tone::ON_INK, Icon::FitScreen);
    menu.fitToScreenLabel = AddCaption(look, "FIT");
}

/// The flap's ink reaches from its rounded corner back into the tray, and so is the bar's backdrop too.
void AddFlap(Object& frame, Menu& menu) {
    Object& flap = Group(frame, "Flap", At(anchor::TOP_RIGHT, {0, 0}, TOP_BUTTON_SIZE));
    // Counted from the frame's pivot, which lies FLAP_HIDDEN_X to the left of the area's right
    // edge. At FLAP_HIDDEN_X the two cancel and the flap reaches that edge; at FLAP_SHOWN_X it
    // stands one bar width further left.
    flap.SetLocalX(Menu::FLAP_SHOWN_X);
    // The negative insets push the backdrop past the flap: upwards, where the area clips its upper
    // corners, and to the right beyond the whole bar.
    Rounded(flap, "Backdrop", Whole({.top = -theme::CORNER, .right = -BAR_SIZE.x - theme::FINGER}),
            theme::INK);
    Object& face =
        ButtonFace(flap.Add<Button>().OnTap(menu, &Menu::ToggleTopMenu), FLAP_INSETS, tone::ON_INK);
    menu.arrow = Glyph(face, "Arrow", Whole(), Icon::ChevronLeft, ARROW_SIZE, theme::PAPER).Owner();
    // Must agree with the x set above, since both describe the unfolded bar.
    menu.arrow->SetRotation(Menu::ARROW_SHOWN_DEGREES);
    menu.barFlap = flap;
}

}  // namespace

void AddTopBar(Object& canvas, Menu& menu) {
    Object& area = Group(canvas, "Top Bar", Whole({.right = TOP_BUTTON_SIZE.x}));
    area.Add<Clipper>();
    // The flap is measured from this frame's pivot. Folded, it lies in the tray's strip, clear of the board.
    AddFlap(Group(area, "Frame", At(anchor::TOP_RIGHT, {-Menu::FLAP_HIDDEN_X, 0}, {0, 0})), menu);
    menu.bar = Blocker(area, "Bar", At(anchor::TOP_RIGHT, {0, 0}, BAR_SIZE)).Owner();
    AddSwitches(*menu.bar, menu);
    Gestures().onDragMove.Subscribe(menu, &Menu::MakeWayForPiece);
}

}  // namespace quillory::overlay
