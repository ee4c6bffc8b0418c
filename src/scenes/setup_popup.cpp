/*
 * Builds the card on which a player picks the piece count, rotation and timer before starting a
 * puzzle. Tablet and phone share one builder and differ in scale alone. Every group of toggles,
 * progress meter and start button is stored in a field of the DifficultyViewController on the
 * popup, which also receives the taps. The layout is reckoned in unscaled card units, downwards
 * from the card's top.
 */
#include "scenes/setup_popup.h"

#include "puzzle_screens/difficulty_view_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/widgets.h"

namespace quillory {

using namespace kit;

namespace {

using View = DifficultyViewController;
using theme::STEP;

constexpr Vec2 CARD_SIZE{1392, 1040};
constexpr float PHONE_SCALE = 1.3f;
constexpr float INNER_WIDTH = CARD_SIZE.x - 2 * CARD_MARGIN;

constexpr float HEADING_HEIGHT = 5 * STEP;
constexpr float HEADING_ICON = 48;
constexpr Vec2 COUNT_SIZE{240, 208};
constexpr float COUNT_PITCH = COUNT_SIZE.x + STEP;
constexpr theme::Type COUNT_TYPE{theme::Weight::Bold, 84};
constexpr float BAR_HEIGHT = 20;
constexpr float COUNTS_HEIGHT = COUNT_SIZE.y + STEP + BAR_HEIGHT;
// The piece counts end at CARD_HEADER + HEADING_HEIGHT + COUNTS_HEIGHT; the options follow after a
// gap of 3 STEP.
constexpr float OPTIONS_TOP = CARD_HEADER + HEADING_HEIGHT + COUNTS_HEIGHT + 3 * STEP;
// Half the inner width less 2 STEP, which leaves 4 STEP between the two options when each keeps to
// its own margin.
constexpr Vec2 OPTION_SIZE{INNER_WIDTH / 2 - 2 * STEP, theme::FINGER};
constexpr Vec2 START_SIZE{560, 144};

/// An icon and a heading, with room of `size` beneath them. `corner` is measured from the card's top left.
Object& Section(Object& card, const std::string& heading, Icon icon, Vec2 corner, Vec2 size) {
    // Callers give y downwards, and it is negated here because y grows upwards. The heading's
    // height is added to the size, so content must start HEADING_HEIGHT down or be anchored to the
    // bottom.
    Object& section =
        Group(card, heading, At(anchor::TOP_LEFT, {corner.x, -corner.y}, size + Vec2{0, HEADING_HEIGHT}));
    Object& line = Group(section, "Heading", Top(HEADING_HEIGHT - STEP));
    Glyph(line, "Icon", Left(HEADING_ICON), icon, HEADING_ICON, theme::INK_SOFT);
    Label(line, "Label", Whole({.left = HEADING_ICON + STEP}), heading, theme::STRONG, theme::INK_SOFT,
          anchor::LEFT);
    return section;
}

void EnlargeCaption(Object& face) {
    auto& label = face.FindChild("Label")->Require<Text>();
    // Works on a copy and changes the size alone, so the rest of the style stays as the toggle's
    // face had it. The face must have a child named "Label".
    TextStyle style = label.Style();
    style.size = COUNT_TYPE.size;
    label.SetStyle(style);
}

/// A piece count's toggle over its bar.
ProgressHandler& AddPieceCount(Object& section, CustomToggleGroup& group, QLPuzzleType type) {
    const std::string count = std::to_string(PieceCount(type));
    // The enumerator's value is the column: value 2 lands at 480 + 2 STEP. Reordering QLPuzzleType
    // would therefore move the toggles.
    const float x = COUNT_PITCH * static_cast<float>(type);
    const CustomToggle& toggle =
        ChoiceToggle(section, group, At(anchor::TOP_LEFT, {x, -HEADING_HEIGHT}, COUNT_SIZE), {count, count});
    EnlargeCaption(*toggle.activeState);
    EnlargeCaption(*toggle.deactiveState);

    const Spot bar = At(anchor::BOTTOM_LEFT, {x + STEP, 0}, {COUNT_SIZE.x - 2 * STEP, BAR_HEIGHT});
    // Belongs to the section and not to the meter, so the empty track stays whatever the meter
    // shows.
    Rounded(section, "Track - " + count, bar, theme::PAPER_SHADE, BAR_HEIGHT / 2);
    ProgressHandler& meter = ProgressMeter(section, "Progress - " + count, bar);
    // A child of inProcess, so it shows and hides with it. Where inProcess spans the bar, the
    // marker's corner lies 212 above the bar, which is STEP - 4 inside the toggle's top and right
    // edges.
    Object& marker =
        Group(*meter.inProcess, "Marker", At(anchor::TOP_RIGHT, {4, COUNT_SIZE.y + 4}, Vec2(48)));
    RoundFace(marker, "Face", tone::AMBER, Icon::Play, 48);
    return meter;
}

void AddPieceCounts(Object& card, View& view) {
    Object& section =
        Section(card, "Pieces", Icon::Piece, {CARD_MARGIN, CARD_HEADER}, {INNER_WIDTH, COUNTS_HEIGHT});
    auto& group = section.Add<CustomToggleGroup>();
    view.difficultyToggleGroup = group;
    view.x42Handler = AddPieceCount(section, group, QLPuzzleType::x42);
    view.x72Handler = AddPieceCount(section, group, QLPuzzleType::x72);
    view.x143Handler = AddPieceCount(section, group, QLPuzzleType::x143);
    view.x288Handler = AddPieceCount(section, group, QLPuzzleType::x288);
    view.x550Handler = AddPieceCount(section, group, QLPuzzleType::x550);
}

CustomToggleGroup& AddOption(Object& card, const std::string& heading, Icon icon, float left, const char* off,
                             const char* on) {
    Object& section = Section(card, heading, icon, {left, OPTIONS_TOP}, OPTION_SIZE);
    return ToggleRow(section, "Toggles", Bottom(OPTION_SIZE.y), {{off, "OFF"}, {on, "ON"}});
}

Object& AddStartButton(Object& card, View& view, std::string name, std::string caption,
                       void (View::*start)()) {
    // New and Continue share this spot, so no more than one of them may be active at a time.
    const Spot spot = At(anchor::BOTTOM, {0, CARD_MARGIN}, START_SIZE);
    return TextButton(card, std::move(name), spot, std::move(caption), tone::MAIN, Icon::Play)
        .OnTap(view, start)
        .Owner();
}

void BuildSetUpPopup(Object& popup, float scale) {
    auto& view = popup.Add<View>();
    Object& card = Card(popup, "Panel", CARD_SIZE, "SET UP YOUR PUZZLE");
    card.SetScale(scale);
    // Scaling the card leaves the popup's own size alone, so it is set to match: on the phone 1392
    // x 1040 becomes 1809.6 x 1352.
    popup.SetSize(CARD_SIZE * scale);
    CloseButton(card).OnTap(view, &View::OnCloseButtonClick);

    AddPieceCounts(card, view);
    view.rotationToggleGroup =
        AddOption(card, "Rotation", Icon::Rotate, CARD_MARGIN, View::ROTATION_OFF, View::ROTATION_ON);
    // Reckoned from the right, so that this option ends at the card's margin just as Rotation
    // begins at the other.
    view.timerToggleGroup = AddOption(card, "Timer", Icon::Timer, CARD_SIZE.x - CARD_MARGIN - OPTION_SIZE.x,
                                      View::TIMER_OFF, View::TIMER_ON);
    view.buttonNewGame = AddStartButton(card, view, "Button - New", "NEW", &View::OnNewButtonClick);
    view.buttonContinueGame =
        AddStartButton(card, view, "Button - Continue", "CONTINUE", &View::OnContinueButtonClick);
    // The popup starts out offering a new game. Whoever shows this button must hide the other.
    view.buttonContinueGame->SetActive(false);
}

}  // namespace

void BuildSetUpPopupForTablet(Object& popup) {
    BuildSetUpPopup(popup, 1);
}

void BuildSetUpPopupForPhone(Object& popup) {
    BuildSetUpPopup(popup, PHONE_SCALE);
}

}  // namespace quillory
