/// Where the cards beside a premium picture stand: in the lower corners, in the room that the strip, its
/// title and the bars leave on the screen at hand. Rectangles are in units, x from the screen's middle and y
/// up from its bottom; the right corner is worked out, and the left one mirrors it.
#pragma once

#include <span>
#include <vector>

#include "core/prelude.h"
#include "engine/geometry.h"

namespace quillory {

/// Between a corner card and anything it must keep clear of.
inline constexpr float CORNER_GAP = 16;

/// The frames of the strip's cards as they rest with a picture in the middle, `stripMiddle` above the
/// bottom: that one first, then those to its right as far as any shows.
std::vector<Rect> RestingCards(float stripMiddle);

/// A card of `size` in the lower right corner of a screen `halfWidth` from its middle to its edge: at the
/// screen's margin, but no further from the middle than a wide screen needs, and clear of the download bar.
Rect InLowerCorner(Vec2 size, float halfWidth);

/// The largest scale, up to 1, at which a card of `size` stands in the lower right corner clear of each of
/// `obstacles` by the gap; 0 when it is clear at none.
float LargestClearScale(Vec2 size, float halfWidth, std::span<const Rect> obstacles);

/// How wide a card may be that stands in the lower right corner beside `middle`, the centred picture.
float WidthBeside(const Rect& middle, float halfWidth);

}  // namespace quillory
