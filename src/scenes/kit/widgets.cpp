/*
 * Assembles the larger widgets: choice toggles, switches, progress meters, spinners and the
 * seasonal decorations. Each function builds the pictures from the kit, hands them to a component
 * through its fields and then puts that component into its first state, in that order, because the
 * state is shown on those pictures. Several sizes are read from the parent while building, so the
 * parent must already be placed.
 */
#include "scenes/kit/widgets.h"

#include "puzzle_screens/seasonal_decorations.h"
#include "scenes/kit/lettering.h"
#include "scenes/kit/surfaces.h"
#include "widgets/activity_indicator_animation.h"

namespace quillory::kit {
namespace {

constexpr Vec2 SWITCH_SIZE{160, 88};
constexpr float ROW_ICON = 64;
/// About two thirds of a turn a second.
constexpr float SPINNER_STEP_DEGREES = -120;

constexpr int SNOW_CAPS = 3;
constexpr Vec2 SNOW_CAP_SIZE{560, 120};
/// Where, in a cap's drawing, the top edge of the tile runs.
constexpr Vec2 SNOW_CAP_PIVOT{0.5f, 0.6f};
constexpr float SNOW_OVERHANG = 1.03f;

}  // namespace

CustomToggle& ChoiceToggle(Object& parent, CustomToggleGroup& group, const Spot& spot, const Choice& choice,
                           Tone offTone) {
    Object& object = Group(parent, "Toggle - " + choice.caption, spot);
    // The button is there for its pressed look; the toggle hears the tap itself.
    Object& look = Dress(object.Add<Button>());
    auto& toggle = object.Add<CustomToggle>();
    toggle.toggleGroup = group;
    toggle.value = choice.value;
    toggle.deactiveState = Face(look, "Off", offTone, choice.caption);
    toggle.activeState = Face(look, "On", tone::MAIN, choice.caption);
    // Both faces fill the same look, so the toggle is set once it knows the two, and one of them
    // can give way.
    toggle.Toggle(false);
    group.AddToggle(toggle);
    return toggle;
}

CustomToggleGroup& ToggleRow(Object& parent, std::string name, const Spot& spot,
                             const std::vector<Choice>& choices, Tone offTone) {
    Object& row = Group(parent, std::move(name), spot);
    auto& group = row.Add<CustomToggleGroup>();
    // The toggles and the gaps between them make one pitch per choice less a last step, so that
    // step is added before dividing. Three choices then fill the row with two gaps.
    const float pitch = (row.Size().x + theme::STEP) / static_cast<float>(choices.size());
    float left = 0;
    for (const Choice& choice : choices) {
        ChoiceToggle(row, group, Left(pitch - theme::STEP, {.left = left}), choice, offTone);
        left += pitch;
    }
    // At least one choice is needed, as at() throws on an empty list. The value and the first
    // toggle are set together so that they agree.
    group.currentValue = choices.at(0).value;
    group.toggles.front()->Toggle(true);
    return group;
}

ToggleSpriteSwap& SwitchRow(Object& parent, const Spot& spot, Icon icon, const std::string& caption) {
    Object& row = Group(parent, "Row - " + caption, spot);
    Glyph(row, "Icon", Left(ROW_ICON), icon, ROW_ICON, theme::INK_SOFT);
    Label(row, "Label", Whole({.left = ROW_ICON + 2 * theme::STEP, .right = SWITCH_SIZE.x + theme::STEP}),
          caption, theme::BUTTON, theme::INK, anchor::LEFT);

    Object& lever = Picture(row, "Switch - " + caption, At(anchor::RIGHT, {0, 0}, SWITCH_SIZE)).Owner();
    // As large as the row and flush with its right end, it lets a tap on the icon or the caption
    // reach the switch as well.
    Blocker(lever, "Reach", At(anchor::RIGHT, {0, 0}, row.Size()));
    auto& swap = lever.Add<ToggleSpriteSwap>();
    swap.ToggleOn = ArtTexture("switch_on");
    swap.ToggleOff = ArtTexture("switch_off");
    swap.SetToggleState(false);
    return swap;
}

ProgressHandler& ProgressMeter(Object& parent, std::string name, const Spot& spot) {
    Object& meter = Group(parent, std::move(name), spot);
    auto& handler = meter.Add<ProgressHandler>();
    handler.progressSlider = ProgressBar(meter, "Bar", Whole());
    handler.inProcess = Group(meter, "In Process");
    // Comes last, when the handler has both its bar and its "In Process" object.
    handler.ClearProgress();
    return handler;
}

Object& Spinner(Object& parent, std::string name, const Spot& spot, Color color) {
    Object& spinner = Group(parent, std::move(name), spot);
    // Made inactive, so that the animation has its picture before it starts.
    spinner.SetActive(false);
    auto& animation = spinner.Add<ActivityIndicatorAnimation>();
    animation._image = Art(spinner, "spinner", Whole(), color).Owner();
    animation.indicatorRotationAngle = SPINNER_STEP_DEGREES;
    spinner.SetActive(true);
    return spinner;
}

Object& SnowCap(Object& tile) {
    // Scales the cap to 1.03 of the tile's width and keeps its proportions: on a tile 600 wide it
    // is 618 by about 132.
    const Vec2 size = SNOW_CAP_SIZE * (tile.Size().x * SNOW_OVERHANG / SNOW_CAP_SIZE.x);
    Object& snow = Group(tile, "Snow", At(anchor::TOP, {0, 0}, size));
    snow.SetPivot(SNOW_CAP_PIVOT);
    // Snow and hearts alike are built hidden, and showing them is left to others.
    snow.SetActive(false);
    auto& variation = snow.Add<QLVariateSnowImages>();
    variation.snowTopImage = snow.Add<Image>();
    for (int cap = 1; cap <= SNOW_CAPS; ++cap) {
        variation.snowTopSpritesList.push_back(ArtTexture(fmt::format("snow_cap_{}", cap)));
    }
    return snow;
}

Object& Hearts(Object& parent, const Spot& spot) {
    Object& hearts = Group(parent, "Hearts", spot);
    hearts.SetActive(false);
    int number = 0;
    // The list's own length decides how many hearts are made, so a longer list needs further
    // drawings, numbered from heart_1 on.
    for (auto& heart : hearts.Add<QLVariateValentineImages>().heartsSpriteList) {
        heart = Art(hearts, fmt::format("heart_{}", ++number), Whole()).Owner();
    }
    return hearts;
}

}  // namespace quillory::kit
