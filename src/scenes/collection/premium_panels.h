/// The two cards that flank a premium picture: the pack that it comes from, and the wait for the next one.
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace quillory {

class FilmStripScrollHandler;
class QLMyCollectionMenu;

void BuildPremiumPanel(Object& screen, QLMyCollectionMenu& menu);
void BuildCountdownPanel(Object& screen, FilmStripScrollHandler& strip);

}  // namespace quillory
