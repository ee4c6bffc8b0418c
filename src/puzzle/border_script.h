/// One of the two frames on the table: round the picture, or round the whole play area. The room between
/// them becomes the board's margin.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class Board;

/// Its object's origin is the middle of the left edge of an 1800 units wide picture.
class BorderScript : public Component {
public:
    static constexpr float PICTURE_WIDTH = 1800;

    bool isOuterBorder = false;
    /// Upright strips; the top and bottom ones are turned a quarter.
    Ref<Object> topLine, bottomLine, leftLine, rightLine;
    Ref<Object> topLeftCorner, topRightCorner, bottomLeftCorner, bottomRightCorner;

    /// The size of the inner frame.
    static Vec2 CanvasSize(int pieceCount, bool isHD);

    void Start() override;

private:
    void PlaceParts(const Rect& frame);
    static void DeriveMargin(Board& board);
};

}  // namespace quillory
