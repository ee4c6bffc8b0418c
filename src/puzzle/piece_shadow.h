/// A piece's drop shadow: a dark copy that hangs under it and falls to the lower right however it is turned.
/// All of it does nothing while the shadow option is off.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class Tile;

class MousePositionShadow : public Component {
public:
    explicit MousePositionShadow(Tile& tile);

    /// The shadow falls as from a lifted piece, or as from one at rest. It is made when first needed.
    void OnMousePositionActive();
    void OnMousePositionDeactive();
    void OnCreateShadow();
    void DestroyShadow();

private:
    void CreateShadow();
    void Cast(Vec2 offsetOnScreen);

    Ref<Tile> tile;
};

}  // namespace quillory
