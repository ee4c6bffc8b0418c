/// The two cards that flank a premium picture: the pack that it comes from, and the wait for the next one.
#pragma once

#include <span>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace quillory {

class FilmStripScrollHandler;
class QLMyCollectionMenu;

/// Each stands in a lower corner, as large as it can clear of `keepClear`: the strip's resting cards from the
/// centred one out (as RestingCards gives them), then whatever else lies on the screen.
void BuildPremiumPanel(Object& screen, QLMyCollectionMenu& menu, std::span<const Rect> keepClear);
void BuildCountdownPanel(Object& screen, FilmStripScrollHandler& strip, std::span<const Rect> keepClear);

}  // namespace quillory
