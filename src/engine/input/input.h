/// The state of the input that components ask after in their updates.
#pragma once

#include "engine/geometry.h"

namespace engine {

class Object;

/// Whether the back key went down in this frame.
bool BackKeyPressed();
/// Off, a finger that goes down while another is down is ignored. It starts on.
void SetMultiTouch(bool on);
/// The screen point of the first finger that is down, or else where the pointer was last.
Vec2 PointerPosition();

/// The object whose graphic a touch at this screen point would land on, or null.
Object* GraphicAt(Vec2 screenPoint);

}  // namespace engine
