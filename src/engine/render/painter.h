/// What a graphic draws with: it turns rectangles in the graphic's own units into the display's quads.
#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/render/draw_order.h"
#include "platform/display.h"

namespace engine {

class Texture;

class Painter {
public:
    struct Patch {
        /// None paints the plain colour.
        Texture* texture = nullptr;
        Rect rect;
        /// Fractions of the texture, from its lower left.
        Rect source{{0, 0}, {1, 1}};
        Color color;
        float glow = 0;
        /// About the middle of `rect`.
        float rotation = 0;
        /// Lands on whole pixels when it is drawn at its own size, which keeps text sharp.
        bool snap = false;
    };

    Painter(std::vector<platform::Quad>& quads, Vec2 displaySize);

    /// Draws a graphic over its shadow, if it has one.
    void Paint(const Placement& placement);

    void Draw(const Patch& patch);
    /// Display pixels to a unit of the graphic's canvas.
    float PixelsPerUnit() const { return pixelsPerUnit; }

private:
    std::vector<platform::Quad>& quads;
    Affine worldToDisplay, toDisplay;
    platform::Area clip;
    Color tint;
    float pixelsPerUnit = 1;
};

}  // namespace engine
