/// Paints quads with no GPU. Their surfaces are Pictures.
#pragma once

#include <span>

#include "platform/display.h"
#include "platform/paint/raster.h"

namespace platform {

/// Pixels that belong to someone else.
struct Canvas {
    Argb* pixels = nullptr;
    int width = 0, height = 0;
    /// Pixels from one row to the next.
    int stride = 0;
};

inline Canvas CanvasOn(Raster& raster) {
    return {raster.Row(0), raster.Width(), raster.Height(), raster.Width()};
}

/// Repaints the `changed` areas, which may overlap. A large job is shared between several cores.
void PaintQuads(const Canvas& canvas, std::span<const Quad> quads, std::span<const Area> changed,
                Argb background = OPAQUE_BLACK);

}  // namespace platform
