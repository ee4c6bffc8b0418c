/// The paper card that every popup is made of, and the backdrop behind it.
#pragma once

#include "engine/ui/button.h"
#include "scenes/kit/spot.h"
#include "scenes/theme.h"

namespace quillory::kit {

/// The room that a card's title takes at its top, and the margin that its contents keep at the other edges.
inline constexpr float CARD_HEADER = 11 * theme::STEP;
inline constexpr float CARD_MARGIN = 4 * theme::STEP;

/// In the middle of its parent. The title is the child "Title".
Object& Card(Object& parent, std::string name, Vec2 size, std::string title);
/// The cross in a card's top right corner.
Button& CloseButton(Object& card);

/// Dims and blocks the screen. It fades in whenever it is shown, and its Animation has the clip
/// `QLPopupViewController::FADE_OUT_CLIP`, which the message popups and the menu hub play.
Object& Backdrop(Object& parent, std::string name);

}  // namespace quillory::kit
