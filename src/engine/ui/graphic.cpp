/*
 * Graphic and shadow record themselves in their owner's parts on attaching, a later one replacing
 * the earlier.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/object.h"

namespace engine {

void Graphic::OnAttach() {
    Owner().parts.graphic = this;
}

void Shadow::OnAttach() {
    Owner().parts.shadow = this;
}

void Shadow::CopyTo(Object& copy) const {
    copy.Add<Shadow>(distance, color);
}

}  // namespace engine
