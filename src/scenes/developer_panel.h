/// The hidden developer panel, and the two invisible buttons in the bottom left corner that open it.
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace quillory {

/// Puts DevTool on `object`. Without an opening sequence in the settings, that is all that it builds.
void BuildDeveloperPanel(Object& object);

}  // namespace quillory
