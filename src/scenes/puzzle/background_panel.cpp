/*
 * Builds the sheet that slides up from the bottom edge to choose the table's picture and its tint,
 * and the template of the cells in its strip. The menu receives the blocker, the swatch row and
 * the slide animation, while the game receives the strip. The rings keep no record of the choice:
 * each has a test of its own and repeats it when QLSetGameBackground announces a choice.
 */
#include <array>

#include "engine/ui/row_layout.h"
#include "puzzle/game_play_manager.h"
#include "puzzle_screens/backgrounds.h"
#include "puzzle_screens/html_color.h"
#include "scenes/puzzle/overlay_parts.h"

namespace quillory::overlay {

using namespace kit;

namespace {

using theme::STEP;

constexpr float HEADER_HEIGHT = 160;
constexpr float STRIP_HEIGHT = 232;
constexpr float PANEL_HEIGHT = HEADER_HEIGHT + STRIP_HEIGHT;
/// Far enough down for its shadow to be off screen too.
constexpr float HIDDEN_Y = -PANEL_HEIGHT - 4 * STEP;
constexpr float SLIDE_SECONDS = 0.3f;

constexpr float CELL_SIZE = 192;
constexpr float RING = 6;
/// The strip spaces its cells about a point right of its middle, and leaves wide ends. This anchor centres
/// them, and the view reaches beyond the screen to hide the ends.
constexpr Vec2 CELL_ANCHOR{1450.0f / 3100, 0.5f};
constexpr float STRIP_OVERHANG = 136;
/// Makes the screen's edge cut through a cell, which shows that there are more.
constexpr float STRIP_SCALE = 1.07f;

constexpr float SWATCH_DIAMETER = 72;
constexpr std::array TINTS{WHITE,
                           Color::Hex(0xFFE2B0),
                           Color::Hex(0xF7BDB0),
                           Color::Hex(0xD2BDEB),
                           Color::Hex(0xA9CBEE),
                           Color::Hex(0x8FD0C8),
                           Color::Hex(0xB5D69A),
                           Color::Hex(0xA3ACB5),
                           Color::Hex(0x5C6B78)};

/// Shows its object's outline while the choice that it surrounds is the current one.
class ChoiceRing : public Component {
public:
    explicit ChoiceRing(std::function<bool()> isChosen) : isChosen(std::move(isChosen)) {}

    // The subscription covers later choices only, so Show also runs once here to match the choice
    // already in force. The scene must hold a QLSetGameBackground by the time a ring starts.
    void Start() override {
        const Ref<QLSetGameBackground> table = FindComponent<QLSetGameBackground>();
        table->onChosen.Subscribe(*this, &ChoiceRing::Show);
        Show();
    }

private:
    // Alpha hides the ring without deactivating the object that this component lives on.
    void Show() { Owner().parts.graphic->SetAlpha(isChosen() ? 1 : 0); }

    std::function<bool()> isChosen;
};

// The slot is as large as a finger needs, while the disc drawn in it is only 72 across.
void AddSwatch(Object& row, Color tint, Image& table) {
    Object& slot = Group(row, "Swatch - " + ToHtmlColor(tint), Centred(Vec2(theme::FINGER)));
    auto& button = slot.Add<Button>();
    Object& look = Dress(button);
    const auto disc = [](float diameter) { return Centred(Vec2(diameter)); };
    const float ring = SWATCH_DIAMETER + 4 * RING;
    // The tint is copied, as the parameter is gone by the time the test runs. The image is held by
    // reference and has to outlive the ring. Colours are compared for equality, so a table tint
    // that is not in TINTS leaves the swatches without a ring.
    Outline(look, "Ring", disc(ring), theme::TEAL, RING, ring / 2).Owner().Add<ChoiceRing>([&table, tint] {
        return table.GetColor() == tint;
    });
    // Lies behind the disc and is 4 wider, so a rim of 2 shows around it and keeps the white
    // swatch visible on the pale sheet.
    Rounded(look, "Edge", disc(SWATCH_DIAMETER + 4), theme::INK.WithAlpha(0.25f), SWATCH_DIAMETER / 2 + 2);
    auto& swatch = Rounded(look, "Colour", disc(SWATCH_DIAMETER), tint, SWATCH_DIAMETER / 2)
                       .Owner()
                       .Add<BackgroundImageColorButton>();
    button.OnTap(swatch, &BackgroundImageColorButton::ChangeColor);
}

Object& AddSwatches(Object& header, Image& table) {
    Object& row = Group(header, "Colors", Centred({0, theme::FINGER}));
    for (const Color tint : TINTS) AddSwatch(row, tint, table);
    row.Add<RowLayout>(0);
    row.SetActive(false);
    return row;
}

QLBackgroundScrollViewController& AddStrip(Object& panel) {
    // Divided by the scale that is set just below, so that the sizes hold on screen: 232 / 1.07 is
    // about 216.8, which the scale turns back into 232. The width likewise ends up 136 beyond the
    // panel on either side.
    const Vec2 size = Vec2{panel.Size().x + 2 * STRIP_OVERHANG, STRIP_HEIGHT} / STRIP_SCALE;
    const Spot spot = At(anchor::BOTTOM, {0, STEP}, size);
    ScrollView& view = Scroller(panel, "Backgrounds", spot, Axis::Horizontal);
    view.Owner().SetScale(STRIP_SCALE);
    auto& strip = view.Owner().Add<QLBackgroundScrollViewController>();
    strip.panel = view.Content();
    return strip;
}

Animation& AddSliding(Object& panel) {
    // The resting position and both clips use this one setter. Each clip starts where the other
    // ends, so the panel does not jump when they alternate.
    const auto setY = [&panel](float y) { panel.SetAnchoredPosition({0, y}); };
    setY(HIDDEN_Y);
    auto& animation = panel.Add<Animation>();
    animation.AddClip(Menu::BACKGROUND_IN_CLIP)
        .Track({{0, HIDDEN_Y}, {SLIDE_SECONDS, 0, Ease::CubicOut}}, setY);
    animation.AddClip(Menu::BACKGROUND_OUT_CLIP)
        .Track({{0, 0}, {SLIDE_SECONDS, HIDDEN_Y, Ease::CubicIn}}, setY);
    return animation;
}

}  // namespace

void BuildBackgroundCell(Object& cell) {
    cell.SetAnchors(CELL_ANCHOR, CELL_ANCHOR);
    cell.SetSize(Vec2(CELL_SIZE));
    auto& script = cell.Add<QLBackgroundCellScript>();
    Object& look = Dress(cell.Add<Button>().OnTap(script, &QLBackgroundCellScript::Click));
    script._image = Picture(look, "Thumbnail", Whole(Insets::All(2 * RING)));
    // The picture starts 12 in from the edge. This paper outline starts at 6 and is 7 wide, one
    // more than the gap, so that it overlaps the picture's rim and rounds off its square corners.
    Outline(look, "Corners", Whole(Insets::All(RING)), theme::PAPER, RING + 1, theme::CORNER - RING);
    // The cell's name is read whenever the ring updates, not when the cell is built, so a cell can
    // be named after it is made. The ring shows only if that name equals the stored background's.
    Outline(look, "Ring", Whole(), theme::TEAL, RING).Owner().Add<ChoiceRing>([&cell] {
        return cell.Name() == QLSetGameBackground::StoredName();
    });
}

void AddBackgroundPanel(const PuzzleStage& stage, Menu& menu) {
    // Added before the panel so that it lies behind it: a tap beside the panel closes it, while a
    // tap on the panel does not get this far.
    menu.blocker = TapArea(stage.canvas, "Blocker").OnTap(menu, &Menu::OnBackgroundViewDisappear).Owner();
    menu.blocker->SetActive(false);

    Object& panel = Group(stage.canvas, "Panel - Background", Bottom(PANEL_HEIGHT));
    // Reaches below the panel by two corner radii, which keeps the rounded lower corners off
    // screen.
    Panel(panel, "Sheet", Whole({.bottom = -2 * theme::CORNER}));
    Object& header = Group(panel, "Header", Top(HEADER_HEIGHT));
    Label(header, "Title", Left(400, {.left = 3 * STEP}), "BACKGROUND", theme::BUTTON, theme::INK,
          anchor::LEFT);
    CloseButton(panel).OnTap(menu, &Menu::OnBackgroundViewDisappear);
    menu.bgColorsPanel = AddSwatches(header, stage.background.Require<Image>());
    stage.game.bgList = AddStrip(panel);
    menu.bgSprite = AddSliding(panel);
}

}  // namespace quillory::overlay
