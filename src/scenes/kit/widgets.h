/// The game's small widgets in the theme's dress.
#pragma once

#include <string>
#include <vector>

#include "scenes/kit/controls.h"
#include "widgets/custom_toggle.h"
#include "widgets/progress_handler.h"
#include "widgets/toggle_sprite_swap.h"

namespace quillory::kit {

struct Choice {
    std::string value, caption;
};

/// One more toggle of a group, named "Toggle - " and its caption. It starts off, and is teal while on.
CustomToggle& ChoiceToggle(Object& parent, CustomToggleGroup& group, const Spot& spot, const Choice& choice,
                           Tone offTone = tone::ON_PAPER);
/// Toggles of equal width that fill the spot, the first of them on.
CustomToggleGroup& ToggleRow(Object& parent, std::string name, const Spot& spot,
                             const std::vector<Choice>& choices, Tone offTone = tone::ON_PAPER);

/// For paper: an icon, a caption and "Switch - " + caption at the right end. A tap anywhere on the row flips
/// it.
ToggleSpriteSwap& SwitchRow(Object& parent, const Spot& spot, Icon icon, const std::string& caption);

/// A bar that starts cleared. Its `inProcess` is an empty group over the bar, for whatever goes with it.
ProgressHandler& ProgressMeter(Object& parent, std::string name, const Spot& spot);

/// A turning ring.
Object& Spinner(Object& parent, std::string name, const Spot& spot, Color color = theme::TEAL);

// The seasonal decorations start inactive.

/// "Snow": a cap along the top edge of `tile`, which must have its width already.
Object& SnowCap(Object& tile);
/// "Hearts": one of four hearts in the spot.
Object& Hearts(Object& parent, const Spot& spot);

}  // namespace quillory::kit
