/// Text and icons in the theme's type.
#pragma once

#include "engine/ui/text.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/spot.h"
#include "scenes/theme.h"

namespace quillory::kit {

/// It wraps, shrinks a little or ends in an ellipsis to stay in its spot. A line is 1.25 sizes high.
Text& Label(Object& parent, std::string name, const Spot& spot, std::string text, theme::Type type,
            Color color, Vec2 alignment = anchor::CENTRE);

/// An icon `size` across, in the middle of its spot.
Text& Glyph(Object& parent, std::string name, const Spot& spot, Icon icon, float size, Color color);

/// A short word on a pill, like NEW. Its label is the child "Label".
Object& Badge(Object& parent, std::string name, const Spot& spot, std::string text,
              Color color = theme::AMBER, Color textColor = theme::INK);

/// The jigsaw-piece mark and the game's name beside it, centred on `offset` from the parent's middle.
Object& Wordmark(Object& parent, float height, Vec2 offset);

}  // namespace quillory::kit
