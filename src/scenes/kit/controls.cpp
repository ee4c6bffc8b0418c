/*
 * Builds the controls in two layers: an outer object that has the spot, takes the touches and
 * carries the component, and a child "Look" that holds what is seen. Dress makes that split and
 * ties the look to the control's state, and Face and RoundFace draw into it. TextButton and
 * IconButton join the two steps, while bars, scrollers and fields are put together directly from
 * surfaces and labels.
 */
#include "scenes/kit/controls.h"

#include "scenes/kit/lettering.h"
#include "scenes/kit/surfaces.h"

namespace quillory::kit {
namespace {

/// A pressed control shrinks by this many units across, whatever its size.
constexpr float PRESS_DIP = 12;
constexpr float PRESSED_ALPHA = 0.86f;
constexpr float DISABLED_ALPHA = 0.4f;

constexpr float CAPTION_ICON = 60;
constexpr float ICON_SHARE_OF_DISC = 0.54f;
constexpr float BAR_RADIUS = 16;
constexpr Vec2 CARET_SIZE{4, 52};

// The scale is worked out from the width, so that wide and narrow controls dip equally: one 240
// wide goes to 1 - 12 / 240 = 0.95, or 228. Taking at least a finger's width keeps a tiny or
// unsized look from dividing by zero or shrinking to nothing.
void ShowLook(Object& look, Control::Look state) {
    const float width = std::max(look.Size().x, theme::FINGER);
    const bool pressed = state == Control::Look::Pressed;
    look.SetScale(pressed ? 1 - PRESS_DIP / width : 1);
    look.parts.group->SetAlpha(state == Control::Look::Disabled ? DISABLED_ALPHA
                               : pressed                        ? PRESSED_ALPHA
                                                                : 1);
}

// Either way the answer is an object to add contents to, and they come to lie over the face.
Object& Plate(Object& parent, std::string name, const Spot& spot, Tone tone, float radius) {
    if (tone.floats) return Panel(parent, std::move(name), spot, tone.face, radius);
    return Rounded(parent, std::move(name), spot, tone.face, radius).Owner();
}

}  // namespace

Object& Dress(Control& control) {
    control.Owner().Add<Image>(CLEAR).raycastTarget = true;
    Object& look = Group(control.Owner(), "Look");
    // ShowLook fades the look through this group, so it must be there before the first state
    // arrives.
    look.Add<CanvasGroup>();
    control.onLook.Subscribe(look, [&look](Control::Look state) { ShowLook(look, state); });
    return look;
}

Object& Face(Object& parent, std::string name, Tone tone, std::string caption, std::optional<Icon> icon) {
    Object& face = Plate(parent, std::move(name), Whole(), tone, theme::CORNER);
    // Only an icon beside a caption needs room; an icon alone stays in the middle.
    const float iconRoom = icon && !caption.empty() ? CAPTION_ICON + theme::STEP : 0;
    Text& label = Label(face, "Label", Whole({.left = theme::STEP + iconRoom, .right = theme::STEP}),
                        std::move(caption), theme::BUTTON, tone.content);
    if (icon) {
        // Text wider than its box is wrapped or shrunk, so the box's width is the limit. The face
        // must have its size by now, and a box narrower than its insets counts as zero.
        const float captionWidth = std::min(label.PreferredSize().x, std::max(0.0f, label.Owner().Size().x));
        // Centres icon, gap and caption as one. A caption of 200 makes a whole of 260 and a step,
        // and the icon's middle, 30 in from its left end, lies at minus 100 and half a step.
        const float x = iconRoom > 0 ? -(captionWidth + theme::STEP) / 2 : 0;
        Glyph(face, "Icon", Centred(Vec2(CAPTION_ICON), {x, 0}), *icon, CAPTION_ICON, tone.content);
    }
    return face;
}

Object& RoundFace(Object& parent, std::string name, Tone tone, Icon icon, float diameter) {
    Object& face = Plate(parent, std::move(name), Centred(Vec2(diameter)), tone, diameter / 2);
    Glyph(face, "Icon", Whole(), icon, diameter * ICON_SHARE_OF_DISC, tone.content);
    return face;
}

Button& TextButton(Object& parent, std::string name, const Spot& spot, std::string caption, Tone tone,
                   std::optional<Icon> icon) {
    auto& button = Group(parent, std::move(name), spot).Add<Button>();
    Face(Dress(button), "Face", tone, std::move(caption), icon);
    return button;
}

Text& Caption(const Button& button) {
    // The path rests on the names given by Dress, TextButton and Face, so they must change
    // together. An IconButton has no "Label" to find.
    const Ref<Object> label = button.Owner().FindChild("Look/Face/Label");
    return label->Require<Text>();
}

Button& IconButton(Object& parent, std::string name, const Spot& spot, Icon icon, Tone tone, float diameter) {
    auto& button = Group(parent, std::move(name), spot).Add<Button>();
    RoundFace(Dress(button), "Face", tone, icon, diameter);
    return button;
}

Button& TapArea(Object& parent, std::string name, const Spot& spot) {
    return Blocker(parent, std::move(name), spot).Owner().Add<Button>();
}

void ShowByState(Toggle& toggle, Object& onLook, Object& offLook) {
    const auto show = [on = Ref<Object>(onLook), off = Ref<Object>(offLook)](bool isOn) {
        on->SetActive(isOn);
        off->SetActive(!isOn);
    };
    // Brings both objects in line with the toggle at once, before any change is reported.
    show(toggle.IsOn());
    toggle.onShown.Subscribe(toggle, show);
}

Slider& ProgressBar(Object& parent, std::string name, const Spot& spot, Color track, Color fill) {
    Object& bar = Rounded(parent, std::move(name), spot, track, BAR_RADIUS).Owner();
    return bar.Add<Slider>(Rounded(bar, "Fill", Whole(), fill, BAR_RADIUS).Owner());
}

ScrollView& Scroller(Object& parent, std::string name, const Spot& spot, Axis axis) {
    // The clear blocker lets a drag begin between the items too.
    Object& view = Blocker(parent, std::move(name), spot).Owner();
    view.Add<Clipper>();
    return view.Add<ScrollView>(Group(view, "Content", axis == Axis::Vertical ? Top(0) : Left(0)), axis);
}

InputField& Field(Object& parent, std::string name, const Spot& spot, std::string placeholder, Tone tone,
                  Insets textInsets) {
    Image& well = Rounded(parent, std::move(name), spot, tone.face);
    well.raycastTarget = true;
    Object& field = well.Owner();
    Text& hint = Label(field, "Placeholder", Whole(textInsets), std::move(placeholder), theme::BODY,
                       tone.content.WithAlpha(0.55f), anchor::LEFT);
    Text& text = Label(field, "Text", Whole(textInsets), "", theme::BODY, tone.content, anchor::LEFT);
    // As a child of the text, the caret is placed from the text's left edge and shares its insets.
    Image& caret = Fill(text.Owner(), "Caret", At(anchor::LEFT, {0, 0}, CARET_SIZE), theme::TEAL);
    return field.Add<InputField>(text, hint.Owner(), caret.Owner());
}

}  // namespace quillory::kit
