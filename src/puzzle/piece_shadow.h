/// A piece's drop shadow: a dark copy that falls to the lower right however the piece is turned. It hangs
/// beside its piece, and under the carrier while the group moves. There is none while the shadow option is
/// off.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class Tile;

class MousePositionShadow : public Component {
public:
    explicit MousePositionShadow(Tile& tile);

    /// The shadows of this piece and of those that it carries fall as from lifted pieces, or as at rest.
    void OnMousePositionActive();
    void RestCarriedShadows() const;
    /// Hangs the shadow first in the piece's group, at rest.
    void OnMousePositionDeactive() const;
    void OnCreateShadow();
    void DestroyShadow() const;

private:
    void CreateShadow();
    static void MakeAllBlack(const Object& copy);

    Ref<Tile> tile;
};

}  // namespace quillory
