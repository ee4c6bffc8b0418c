/// A quad worked out into what painting it takes. Nothing in it depends on the area being repainted, which
/// is why a partial repaint gives the very pixels of a full one.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "platform/display.h"
#include "platform/paint/picture.h"

namespace platform {

/// A value that changes evenly over the display.
struct Gradient {
    double perX = 0, perY = 0, atOrigin = 0;

    double At(double x, double y) const { return perX * x + perY * y + atOrigin; }
};

/// One side of a slanted quad.
struct Edge {
    /// In display pixels, positive inside.
    Gradient distance;
    /// A side shared with another slice is not smoothed: each pixel belongs to exactly one of the two.
    bool smooth = true;
};

struct Stroke {
    /// No pixel outside is touched. An upright stroke covers them all.
    Area bounds;
    /// Only when the quad is not square to the display.
    std::optional<std::array<Edge, 4>> edges;
    /// Nothing shows through anywhere in `bounds`.
    bool opaque = false;

    /// With no copy, the stroke is all `colour`, tint and glow included.
    std::shared_ptr<const PictureCopy> copy;
    Argb colour = 0;
    /// The part of the copy that is read, and where in that part a point of the display lies.
    Area window;
    Gradient sourceX, sourceY;
    Pixel tint;
    std::uint8_t glow = 0;
};

/// The display's pixels that a quad can touch.
Area Reach(const Quad& quad, const Area& display);

/// For the quad at `index`, whose surface is a Picture; none when it paints nothing.
std::optional<Stroke> PlanStroke(std::span<const Quad> quads, std::size_t index, const Area& display);

/// Applies a quad's tint and glow.
void Shade(std::span<Argb> colours, Pixel tint, std::uint8_t glow);

}  // namespace platform
