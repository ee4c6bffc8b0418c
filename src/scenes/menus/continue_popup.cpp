/*
 * Builds the popup that lists the saved games of the chosen picture, and the template for a row of
 * it. BuildPopup sizes the card by the number of games and gives the controller the row template's
 * name, an empty list and a toggle group; the rows themselves come later. BuildRow draws a row in
 * two complete looks, selected and not selected, one over the other. Its cell and its toggle hold
 * the same two objects, so both work on the same looks.
 */
#include "scenes/menus/continue_popup.h"

#include <tuple>

#include "menus/hub/in_progress_view_controller.h"
#include "menus/hub/inprogress_cell.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "scenes/kit/kit.h"
#include "widgets/custom_toggle.h"

namespace quillory {

using namespace kit;
using theme::STEP;

namespace {

using Popup = QLInProgressViewController;

constexpr const char* ROW_TEMPLATE = "Cell - InProgress";

constexpr float CARD_WIDTH = 1328;
// A row is one STEP lower than the pitch, which leaves that gap between neighbours.
constexpr Vec2 ROW_SIZE{CARD_WIDTH - 2 * CARD_MARGIN, Popup::ROW_PITCH - STEP};
/// The half row shows that a longer list scrolls.
constexpr float MOST_ROWS_IN_VIEW = 4.5f;
/// The list scrolls this much further than its container is high, for the rows that overhang it.
constexpr float OVERHANG_ROOM = 6 * STEP;
constexpr float FOOTER = 2 * STEP + theme::BUTTON_HEIGHT + CARD_MARGIN;
// Two buttons and a gap of two steps between them are together as wide as a row.
constexpr Vec2 BUTTON_SIZE{(ROW_SIZE.x - 2 * STEP) / 2, theme::BUTTON_HEIGHT};

// A row's columns, from its left end.
constexpr float BADGE_X = 7.5f * STEP, ROTATION_X = 25 * STEP, TIMER_X = 45 * STEP;
constexpr float OPTION_ICON = 44;
constexpr float OPTIONS_Y = 22;

Spot OptionIcon(float x) {
    return At(anchor::LEFT, {x, OPTIONS_Y}, Vec2(OPTION_ICON));
}

// Starts one step past the right edge of the icon at the same x, so an icon and its text share a
// column constant.
Spot OptionText(float x) {
    return At(anchor::LEFT, {x + OPTION_ICON + STEP, OPTIONS_Y}, {15 * STEP, 3.5f * STEP});
}

// The badges of a look all take the same spot and start hidden, so no more than one should be
// active at a time.
Object& PieceCountBadge(Object& look, QLPuzzleType type, Color color) {
    const std::string count = std::to_string(PieceCount(type));
    Object& badge = Group(look, "Badge - " + count, Left(15 * STEP, {.left = BADGE_X}));
    Glyph(badge, "Icon", Left(4 * STEP), Icon::Piece, 4 * STEP, color);
    Label(badge, "Count", Whole({.left = 5 * STEP}), count, theme::TITLE, theme::INK, anchor::LEFT);
    badge.SetActive(false);
    return badge;
}

/// What a row has twice: once for while it is selected, and once for while it is not.
struct Look {
    Ref<Object> object;
    Ref<Text> number;
    std::array<Ref<Object>, PUZZLE_TYPES.size()> badges;
    Ref<Object> rotationON, rotationOFF;

    // The order must match the std::tie lists in BuildRow: most parts have the same type, so a
    // swap would compile unnoticed. The tuple refers into the Look, so it has to be used before
    // the Look is gone; there, both end with the same statement.
    auto Parts() const { return std::tuple_cat(std::tie(object, number, rotationON, rotationOFF), badges); }
};

// Both looks have the same layout and differ in colours, object name and outline, so nothing
// shifts when a row is selected.
Look RowLook(Object& parent, bool selected) {
    const Color accent = selected ? theme::TEAL : theme::INK_SOFT;
    const Color face = selected ? theme::PAPER.Towards(theme::TEAL, 0.12f) : theme::PAPER_SHADE;
    Object& object = Rounded(parent, selected ? "Selected" : "Not Selected", Whole(), face).Owner();
    if (selected) Outline(object, "Outline", Whole(), theme::TEAL, 5);

    Look look{.object = object};
    const Spot discSpot = At(anchor::LEFT, {1.75f * STEP, 0}, Vec2(4 * STEP));
    Object& disc = Rounded(object, "Disc", discSpot, selected ? theme::TEAL : theme::PAPER, 2 * STEP).Owner();
    look.number = Label(disc, "Number", Whole(), "", theme::BADGE, selected ? theme::PAPER : theme::INK_SOFT);
    for (const QLPuzzleType type : PUZZLE_TYPES) {
        // The index is the type's enum value, not its turn in the loop. The lists in BuildRow run
        // from 42 to 550 and rely on that order.
        look.badges.at(static_cast<std::size_t>(type)) = PieceCountBadge(object, type, accent);
    }
    const auto rotationIcon = [&](const char* name, Color color) -> Object& {
        return Glyph(object, name, OptionIcon(ROTATION_X), Icon::Rotate, OPTION_ICON, color).Owner();
    };
    // The two rotation icons share one spot, and OFF is the faint one. Both are left active here.
    look.rotationON = rotationIcon("Rotation ON", accent);
    look.rotationOFF = rotationIcon("Rotation OFF", theme::INK_SOFT.WithAlpha(0.4f));
    return look;
}

void BuildRow(Object& row) {
    // The controller moves each row down by its number, and to ROW_X: the pivot makes that the middle.
    row.Place(anchor::TOP, {0, Popup::ROW_PITCH}, ROW_SIZE);
    // For example, with a ROW_X of 100 and a width of 1000 the pivot is 0.6, so a row placed at
    // 100 has its middle at 0. The 1 puts the pivot on the top edge.
    row.SetPivot({0.5f + Popup::ROW_X / ROW_SIZE.x, 1});
    // The button is there for its pressed look; the toggle hears the tap itself.
    Object& look = Dress(row.Add<Button>());

    auto& cell = row.Add<QLInprogressCell>();
    std::tie(cell.activeState, cell.acNumber, cell.acRotationON, cell.acRotationOFF, cell.ac42, cell.ac72,
             cell.ac143, cell.ac288, cell.ac550) = RowLook(look, true).Parts();
    std::tie(cell.deactiveState, cell.dcNumber, cell.dcRotationON, cell.dcRotationOFF, cell.dc42, cell.dc72,
             cell.dc143, cell.dc288, cell.dc550) = RowLook(look, false).Parts();
    // From here on the parts belong to neither look. They are built after both, so they lie over
    // whichever one shows.
    cell.rotation =
        Label(look, "Rotation", OptionText(ROTATION_X), "Rotate OFF", theme::BODY, theme::INK, anchor::LEFT);
    Glyph(look, "Timer Icon", OptionIcon(TIMER_X), Icon::Timer, OPTION_ICON, theme::INK_SOFT);
    cell.timer =
        Label(look, "Timer", OptionText(TIMER_X), "Timer OFF", theme::BODY, theme::INK, anchor::LEFT);
    // Starts at the rotation column and runs beneath both options, clear of the piece count.
    cell.slider = ProgressBar(look, "Progress", Bottom(20, {ROTATION_X, 0, 3 * STEP, 1.75f * STEP}),
                              theme::INK.WithAlpha(0.12f));

    auto& toggle = row.Add<CustomToggle>();
    toggle.activeState = cell.activeState;
    toggle.deactiveState = cell.deactiveState;
}

// The window clips, while the view inside it, shorter by OVERHANG_ROOM, is what scrolls. Rows can
// therefore show below the view's end without being cut off, and the last of them can be pulled
// further up.
Object& BuildList(Object& card, const Spot& spot, bool scrolls) {
    Object& window = Group(card, "Rows", spot);
    window.Add<Clipper>();
    Object& view = Blocker(window, "View", Whole({.bottom = OVERHANG_ROOM})).Owner();
    Object& content = Group(view, "Content", Top(0));
    if (scrolls) view.Add<ScrollView>(content, Axis::Vertical);
    return content;
}

/// The card is made to fit the rows that it will get once it has slid in.
void BuildPopup(Object& root) {
    // Read while the popup is being built, so the picture must have been chosen before. It is a
    // float because std::clamp needs one type for its three arguments.
    const auto games = static_cast<float>(SavedGamesOfChosenPicture().size());
    // No games still give the height of one row, for the message. Three games give 3 rows, and
    // five give 4.5, the first count that scrolls.
    const float listHeight = std::clamp(games, 1.0f, MOST_ROWS_IN_VIEW) * Popup::ROW_PITCH;
    Object& card = Card(root, "Card", {CARD_WIDTH, CARD_HEADER + listHeight + FOOTER}, "IN PROGRESS");
    // The insets equal the header and footer in the card's height, so the list is left exactly
    // listHeight.
    const Spot list = Whole({CARD_MARGIN, CARD_HEADER, CARD_MARGIN, FOOTER});

    auto& popup = root.Add<Popup>();
    popup.inProgressCellPrefeb = ROW_TEMPLATE;
    popup.panel = BuildList(card, list, games > MOST_ROWS_IN_VIEW);
    popup.toggleGroup = popup.panel->Add<CustomToggleGroup>();
    CloseButton(card).OnTap(popup, &Popup::OnCloseButtonClick);

    // Without games there is nothing to continue, so a single centred NEW button takes the place
    // of the pair. The panel and toggle group are set by now, so the controller has them in this
    // case too.
    if (games == 0) {
        Label(card, "Nothing Saved", list, "This picture has no saved game.", theme::BODY, theme::INK_SOFT);
        TextButton(card, "Button - New", At(anchor::BOTTOM, {0, CARD_MARGIN}, BUTTON_SIZE), "NEW")
            .OnTap(popup, &Popup::OnNewButtonClick);
        return;
    }
    TextButton(card, "Button - New", At(anchor::BOTTOM_LEFT, Vec2(CARD_MARGIN), BUTTON_SIZE), "NEW",
               tone::ON_PAPER)
        .OnTap(popup, &Popup::OnNewButtonClick);
    TextButton(card, "Button - Continue", At(anchor::BOTTOM_RIGHT, {-CARD_MARGIN, CARD_MARGIN}, BUTTON_SIZE),
               "CONTINUE")
        .OnTap(popup, &Popup::OnContinueButtonClick);
}

}  // namespace

void DefineContinuePopupTemplates() {
    DefineTemplate(QLMainMenuHudController::IN_PROGRESS_TEMPLATE, BuildPopup);
    DefineTemplate(ROW_TEMPLATE, BuildRow);
}

}  // namespace quillory
