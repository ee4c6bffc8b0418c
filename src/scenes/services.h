/// The objects that the first scene makes and that then survive every other.
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace quillory {

/// Add them before anything else of the scene: they start in the order in which they are added.
void BuildServices(Object& root);

}  // namespace quillory
