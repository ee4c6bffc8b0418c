/// Lays strokes on a canvas through pixman. Each painting thread has a brush of its own.
#pragma once

#include <pixman.h>

#include "platform/owned.h"
#include "platform/paint/painter.h"
#include "platform/paint/stroke.h"

namespace platform {

class Brush {
public:
    explicit Brush(const Canvas& canvas);

    void Fill(const Area& area, Argb colour);
    /// `area` lies within the stroke's bounds and is at most BAND_ROWS high.
    void Paint(const Stroke& stroke, const Area& area);

    /// Few enough rows to stay in the processor's cache while stroke after stroke goes over them.
    static constexpr int BAND_ROWS = 64;

private:
    using Image = Owned<pixman_image_t, pixman_image_unref>;

    static Image View(const Argb* pixels, int width, int height, int stride);
    static Image Solid(Argb colour);
    static Image Source(const Stroke& stroke);

    void PaintUpright(const Stroke& stroke, pixman_image_t* source, const Area& area);
    void PaintSlanted(const Stroke& stroke, pixman_image_t* source, const Area& area);
    void SampleToScratch(const Stroke& stroke, pixman_image_t* source, const Area& area);
    void BlendScratch(const Area& area);

    Image target;
    Raster scratch;
    Image scratchImage;
};

}  // namespace platform
