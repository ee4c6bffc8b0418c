/// Themed controls. Each has a pressed and a disabled look; binding it is left to the scene.
#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/spot.h"
#include "scenes/theme.h"

namespace quillory::kit {

/// The colours of a control.
struct Tone {
    Color face, content;
    /// Casts the soft shadow: for controls over a picture or the board.
    bool floats = false;

    constexpr Tone Floating() const { return {face, content, true}; }
};

namespace tone {
/// The one main button of a screen, and whatever is selected.
inline constexpr Tone MAIN{theme::TEAL, theme::PAPER};
inline constexpr Tone ON_PAPER{theme::PAPER_SHADE, theme::INK};
inline constexpr Tone ON_INK{theme::INK_RAISED, theme::PAPER};
inline constexpr Tone PAPER{theme::PAPER, theme::INK};
inline constexpr Tone INK{theme::INK, theme::PAPER};
inline constexpr Tone AMBER{theme::AMBER, theme::INK};
inline constexpr Tone DANGER{theme::CORAL, theme::PAPER};
}  // namespace tone

/// Makes the whole of a control's object take touches, and gives it the child "Look", which dips while it is
/// pressed and pales while it is disabled. Build the control's looks in that child.
Object& Dress(Control& control);

/// A rounded face with a caption, an icon or both, filling `parent`. The caption is its child "Label".
Object& Face(Object& parent, std::string name, Tone tone, std::string caption, std::optional<Icon> icon = {});
/// A disc with an icon.
Object& RoundFace(Object& parent, std::string name, Tone tone, Icon icon, float diameter);

Button& TextButton(Object& parent, std::string name, const Spot& spot, std::string caption,
                   Tone tone = tone::MAIN, std::optional<Icon> icon = {});
/// The caption of a TextButton.
Text& Caption(const Button& button);
/// A disc in the middle of its spot, which may be larger so that a finger finds it.
Button& IconButton(Object& parent, std::string name, const Spot& spot, Icon icon, Tone tone,
                   float diameter = theme::FINGER);
/// A button with no looks.
Button& TapArea(Object& parent, std::string name, const Spot& spot = Whole());

/// Shows `onLook` while the toggle is on and `offLook` while it is off.
void ShowByState(Toggle& toggle, Object& onLook, Object& offLook);

Slider& ProgressBar(Object& parent, std::string name, const Spot& spot, Color track = theme::PAPER_SHADE,
                    Color fill = theme::TEAL);
/// A clipped view. Its content starts at the top or the left, as wide or as high as the view and of no
/// length.
ScrollView& Scroller(Object& parent, std::string name, const Spot& spot, Axis axis);
/// `textInsets` leave room for icons at its ends.
InputField& Field(Object& parent, std::string name, const Spot& spot, std::string placeholder,
                  Tone tone = tone::ON_PAPER,
                  Insets textInsets = {.left = 2 * theme::STEP, .right = 2 * theme::STEP});

}  // namespace quillory::kit
