/// A piece's place in the tray.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace quillory {

class Tile;

class CellScript : public Component {
public:
    Ref<Tile> refTile;
    Ref<Image> image;
    Ref<Shadow> shadow;
    /// Where the tray last sent it.
    float slotY = 0;

    /// With its piece, turned as that is.
    void Show();
    /// Keeps its place in the list, with nothing in it.
    void ShowEmpty();
    void Hide();
    void Turn(int rotation);
};

}  // namespace quillory
