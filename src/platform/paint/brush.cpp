/*
 * Draws one stroke at a time on a canvas, within the area asked for. Paint wraps the stroke's
 * colour or picture copy in a pixman image, then takes one of two ways. An upright stroke goes
 * straight to the target unless its tint or glow needs work on single pixels; a slanted one goes
 * row by row. The slower ways fill, shade and blend `scratch`, which is kept from stroke to
 * stroke, so two threads cannot share a brush.
 */
#include "platform/paint/brush.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// A run of pixels in one row, from `first` up to but not including `end`.
struct Run {
    int first, end;
};

/// The pixels of `run` in row `y` whose centres lie inside all edges, and `inset` pixels inside smooth ones.
Run Within(const std::array<Edge, 4>& edges, Run run, int y, double inset) {
    for (const Edge& edge : edges) {
        const double atZero = edge.distance.At(0.5, y + 0.5) - (edge.smooth ? inset : 0);
        const double slope = edge.distance.perX;
        if (slope == 0) {
            if (atZero < 0) run.end = run.first;
            continue;
        }
        // The first pixel at or past the crossing: with `atZero` -2.3 and slope 1, pixel 3 is the
        // first inside; with 5 and slope -1, pixel 5 is the first outside. Clamping before the
        // cast keeps a nearly level edge from overflowing an int, and keeps `first` from passing
        // `end`.
        const int crossing =
            static_cast<int>(std::clamp<double>(std::ceil(-atZero / slope), run.first, run.end));
        (slope > 0 ? run.first : run.end) = crossing;
    }
    return run;
}

// A smooth edge through a pixel's centre covers half of it. The shares of several edges are
// multiplied, so distances 0 and 0.25 give 0.5 * 0.75, or 96 of 255. Hard edges are left to
// Within.
std::uint8_t Coverage(const std::array<Edge, 4>& edges, int x, int y) {
    double coverage = 1;
    for (const Edge& edge : edges) {
        if (edge.smooth) coverage *= std::clamp(edge.distance.At(x + 0.5, y + 0.5) + 0.5, 0.0, 1.0);
    }
    return static_cast<std::uint8_t>(std::lround(coverage * 255));
}

pixman_fixed_t Fixed(double value) {
    constexpr double LIMIT = 32767;
    return static_cast<pixman_fixed_t>(std::lround(std::clamp(value, -LIMIT, LIMIT) * pixman_fixed_1));
}

void Composite(pixman_op_t op, pixman_image_t* source, pixman_image_t* mask, const Area& from,
               pixman_image_t* target, int x, int y) {
    pixman_image_composite32(op, source, mask, target, from.x, from.y, 0, 0, x, y, from.width, from.height);
}

/// A stroke's source image has its origin at the corner of the stroke's bounds.
Area InSource(const Stroke& stroke, const Area& area) {
    return {area.x - stroke.bounds.x, area.y - stroke.bounds.y, area.width, area.height};
}

}  // namespace

Brush::Brush(const Canvas& canvas)
    : target(View(canvas.pixels, canvas.width, canvas.height, canvas.stride)) {}

void Brush::Fill(const Area& area, Argb colour) {
    Composite(PIXMAN_OP_SRC, Solid(colour).get(), nullptr, area, target.get(), area.x, area.y);
}

void Brush::Paint(const Stroke& stroke, const Area& area) {
    const Image source = Source(stroke);
    if (stroke.edges) {
        PaintSlanted(stroke, source.get(), area);
    } else {
        PaintUpright(stroke, source.get(), area);
    }
}

// Shares the pixels without copying them, so they must outlive the image.
Brush::Image Brush::View(const Argb* pixels, int width, int height, int stride) {
    const int strideBytes = stride * static_cast<int>(sizeof(Argb));
    return Image(
        pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, const_cast<Argb*>(pixels), strideBytes));
}

Brush::Image Brush::Solid(Argb colour) {
    // Stretches 8 bits to 16 so that full stays full: 0xFF becomes 0xFFFF.
    const auto wide = [&](int shift) { return static_cast<std::uint16_t>((colour >> shift & 0xFF) * 0x101); };
    const pixman_color_t fill{wide(16), wide(8), wide(0), wide(24)};
    return Image(pixman_image_create_solid_fill(&fill));
}

Brush::Image Brush::Source(const Stroke& stroke) {
    if (!stroke.copy) return Solid(stroke.colour);
    const Raster& raster = stroke.copy->raster;
    const Area& window = stroke.window;
    // Only the window is wrapped, so that filtering and padding repeat its border and never reach
    // the neighbouring pixels of the raster.
    Image image = View(raster.Row(window.y) + window.x, window.width, window.height, raster.Width());

    const Gradient &x = stroke.sourceX, &y = stroke.sourceY;
    const pixman_transform_t transform{{
        {Fixed(x.perX), Fixed(x.perY), Fixed(x.At(stroke.bounds.x, stroke.bounds.y))},
        {Fixed(y.perX), Fixed(y.perY), Fixed(y.At(stroke.bounds.x, stroke.bounds.y))},
        {0, 0, pixman_fixed_1},
    }};
    pixman_image_set_transform(image.get(), &transform);
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    return image;
}

void Brush::PaintUpright(const Stroke& stroke, pixman_image_t* source, const Area& area) {
    const Pixel tint = stroke.tint;
    // The mask used further down carries only a fade. A white tint of alpha 128 can go that way,
    // but a red one has to be shaded in scratch.
    if (stroke.copy && (tint != Pixel{255, 255, 255, tint.a} || stroke.glow > 0)) {
        SampleToScratch(stroke, source, area);
        BlendScratch(area);
        return;
    }
    const Image fade = stroke.copy && tint.a < 255 ? Solid(Premultiplied(tint)) : nullptr;
    const pixman_op_t op = stroke.opaque ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
    Composite(op, source, fade.get(), InSource(stroke, area), target.get(), area.x, area.y);
}

void Brush::PaintSlanted(const Stroke& stroke, pixman_image_t* source, const Area& area) {
    const auto& edges = *stroke.edges;
    for (int y = area.y; y < area.y + area.height; ++y) {
        // Half a pixel outside a smooth edge its coverage falls to 0, and half a pixel inside it
        // reaches 1, so only the pixels between `touched` and `covered` need Coverage.
        const Run touched = Within(edges, {area.x, area.x + area.width}, y, -0.5);
        if (touched.first == touched.end) continue;
        const Area row{touched.first, y, touched.end - touched.first, 1};
        SampleToScratch(stroke, source, row);

        const Run covered = Within(edges, touched, y, 0.5);
        // If `covered` is empty its ends are equal, and the two rims together still visit each
        // touched pixel once.
        for (const Run rim : {Run{touched.first, covered.first}, Run{covered.end, touched.end}}) {
            for (int x = rim.first; x < rim.end; ++x) {
                Shade({scratch.Row(0) + x - row.x, 1}, {255, 255, 255, Coverage(edges, x, y)}, 0);
            }
        }
        BlendScratch(row);
    }
}

void Brush::SampleToScratch(const Stroke& stroke, pixman_image_t* source, const Area& area) {
    // The image points into the raster, so both are replaced together. The height stays BAND_ROWS,
    // which is why no taller area may be painted.
    if (scratch.Width() < area.width) {
        scratch = Raster(area.width, BAND_ROWS);
        scratchImage = View(scratch.Row(0), scratch.Width(), scratch.Height(), scratch.Width());
    }
    Composite(PIXMAN_OP_SRC, source, nullptr, InSource(stroke, area), scratchImage.get(), 0, 0);
    if (!stroke.copy) return;
    for (int y = 0; y < area.height; ++y) {
        Shade({scratch.Row(y), static_cast<std::size_t>(area.width)}, stroke.tint, stroke.glow);
    }
}

void Brush::BlendScratch(const Area& area) {
    const Area filled{0, 0, area.width, area.height};
    Composite(PIXMAN_OP_OVER, scratchImage.get(), nullptr, filled, target.get(), area.x, area.y);
}

}  // namespace platform
