/*
 * Turns a quad into a Stroke: which display pixels it covers, how they map to picture pixels, and
 * what tint and glow apply. PlanStroke finds the bounds first, then splits on whether the quad is
 * square to the display. An upright quad gets whole-pixel bounds and a copy already turned its
 * way, while a slanted one gets four edge distances and an unturned copy. Areas of a single colour
 * drop their copy and are shaded at once. The edges must be set before the picture is mapped,
 * because the mapping reads them to choose its path.
 */
#include "platform/paint/stroke.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

/// An edge that strays less than this many pixels over its length counts as level or plumb.
constexpr float SQUARE_TOLERANCE = 0.02f;
/// Moves the point where an edge rounds to the next pixel away from one half. Layouts often land there, and
/// two slices would then disagree about the edge they share by a rounding error.
constexpr double TIE_BREAK = 0.0137;
// Coordinates are clamped to this before becoming ints, so the cast and the later sums and
// differences cannot overflow.
constexpr double FAR_AWAY = 1e6;
// In square pixels. Along divides by the quad's area, so flatter quads are turned away first.
constexpr double MIN_QUAD_AREA = 1e-3;
/// Windows up to this many pixels are checked for being all one colour, as the middle of a nine-slice is.
constexpr int PLAIN_WINDOW_PIXELS = 128 * 128;

struct Box {
    double left, top, right, bottom;
};

Box BoxOf(Point first, Point second) {
    return {std::min(first.x, second.x), std::min(first.y, second.y), std::max(first.x, second.x),
            std::max(first.y, second.y)};
}

Box BoxOf(const Quad& quad) {
    // The corners lie at 0, one, other and one + other from the origin, so adding only the
    // negative parts gives the lowest. With edges of 10 and -4 the box runs from -4 to 10.
    const auto low = [](float one, float other) { return std::min(one, 0.f) + std::min(other, 0.f); };
    const auto high = [](float one, float other) { return std::max(one, 0.f) + std::max(other, 0.f); };
    const double x = quad.origin.x, y = quad.origin.y;
    return {x + low(quad.across.x, quad.down.x), y + low(quad.across.y, quad.down.y),
            x + high(quad.across.x, quad.down.x), y + high(quad.across.y, quad.down.y)};
}

int Floor(double value) {
    return static_cast<int>(std::floor(std::clamp(value, -FAR_AWAY, FAR_AWAY)));
}

Area Between(int left, int top, int right, int bottom) {
    return {left, top, right - left, bottom - top};
}

/// The pixels whose centres lie in the box.
Area Inside(const Box& box) {
    // A pixel is in when its centre is past the edge, so quads that share an edge neither overlap
    // nor leave a gap. An edge at 10.5 gives floor(11.0137) = 11, and so does 10.49; the switch
    // comes at 10.4863.
    const auto round = [](double value) { return Floor(value + 0.5 + TIE_BREAK); };
    return Between(round(box.left), round(box.top), round(box.right), round(box.bottom));
}

Area Touching(const Box& box) {
    // Negating around Floor rounds the far sides up: a box from 1.2 to 3.5 gives x = 1 and width
    // 3.
    return Between(Floor(box.left), Floor(box.top), -Floor(-box.right), -Floor(-box.bottom));
}

double SignedArea(const Quad& quad) {
    return double{quad.across.x} * quad.down.y - double{quad.across.y} * quad.down.x;
}

bool IsPaintable(const Quad& quad) {
    // One NaN or infinity among the terms makes the whole sum non-finite, so a single test covers
    // them all.
    const float sum = quad.origin.x + quad.origin.y + quad.across.x + quad.across.y + quad.down.x +
                      quad.down.y + quad.sourceMin.x + quad.sourceMin.y + quad.sourceMax.x + quad.sourceMax.y;
    return quad.tint.a > 0 && std::isfinite(sum) && std::abs(SignedArea(quad)) > MIN_QUAD_AREA;
}

/// How the source must be turned to lie as the quad does; none for a slanted quad.
std::optional<Orientation> OrientationOf(const Quad& quad) {
    const auto slight = [](float stray) { return std::abs(stray) < SQUARE_TOLERANCE; };
    // A source range that runs backwards is itself a mirror, and it cancels one in the quad:
    // across.x = -50 with a reversed source x needs no flip.
    const float signX = quad.sourceMax.x < quad.sourceMin.x ? -1 : 1;
    const float signY = quad.sourceMax.y < quad.sourceMin.y ? -1 : 1;
    if (slight(quad.across.y) && slight(quad.down.x)) {
        return Orientation{false, quad.across.x * signX < 0, quad.down.y * signY < 0};
    }
    if (slight(quad.across.x) && slight(quad.down.y)) {
        // After the swap the copy's horizontal axis is the source's vertical one, which runs along
        // `down`. That is why flipX pairs down.x with signY.
        return Orientation{true, quad.down.x * signY < 0, quad.across.y * signX < 0};
    }
    return std::nullopt;
}

/// Runs from 0 to 1 along `edge` from `origin`, and is level along `other`.
Gradient Along(Point origin, Point edge, Point other) {
    // The gradient is perpendicular to `other`, and dividing by the area makes it gain exactly 1
    // over `edge`. With edge (10, 0) and other (0, 5) the area is 50 and perX is 0.1.
    const double area = double{edge.x} * other.y - double{edge.y} * other.x;
    const double perX = other.y / area, perY = -other.x / area;
    return {perX, perY, -perX * origin.x - perY * origin.y};
}

/// What ran from 0 to 1 now runs from `start` to `end`.
Gradient Stretched(const Gradient& unit, double start, double end) {
    const double length = end - start;
    return {unit.perX * length, unit.perY * length, unit.atOrigin * length + start};
}

/// Slices of one picture follow each other in the list.
bool IsSlice(std::span<const Quad> quads, std::size_t index) {
    const Quad& quad = quads[index];
    const auto isSibling = [&](std::size_t other) {
        // For index 0 the caller's index - 1 wraps to the largest size_t, which this bound rejects
        // before anything is read.
        return other < quads.size() && quads[other].surface == quad.surface &&
               quads[other].sourceMin != quad.sourceMin;
    };
    return quad.surface && (isSibling(index - 1) || isSibling(index + 1));
}

std::array<Edge, 4> EdgesOf(const Quad& quad, bool isSlice) {
    const auto edge = [&](const Gradient& unit, bool far, bool smooth) {
        // The unit gradient gains 1 between two opposite sides, so the inverse of its steepness is
        // the distance between them in pixels.
        const double width = 1 / std::hypot(unit.perX, unit.perY);
        const double bias = smooth ? 0 : TIE_BREAK;
        // On a shared side, one slice's far distance is the exact negative of its neighbour's near
        // distance, so a pixel centre is positive in just one of them. For a width of 10, near
        // runs from 0.0137 to 10.0137 and far from 9.9863 to -0.0137.
        return Edge{far ? Stretched(unit, width - bias, -bias) : Stretched(unit, bias, width + bias), smooth};
    };
    // May be null for a quad without a surface. IsSlice is false then, and the tests below stop
    // before they use it.
    const auto* picture = static_cast<const Picture*>(quad.surface);
    const Gradient across = Along(quad.origin, quad.across, quad.down);
    const Gradient down = Along(quad.origin, quad.down, quad.across);
    return {edge(across, false, !isSlice || quad.sourceMin.x <= 0),
            edge(across, true, !isSlice || quad.sourceMax.x >= picture->Width()),
            edge(down, false, !isSlice || quad.sourceMin.y <= 0),
            edge(down, true, !isSlice || quad.sourceMax.y >= picture->Height())};
}

void MapSlanted(Stroke& stroke, const Quad& quad) {
    // Locate turns picture coordinates into those of the copy; taking off the window's corner
    // makes them relative to the part that is read.
    const Point min = stroke.copy->Locate(quad.sourceMin), max = stroke.copy->Locate(quad.sourceMax);
    const Area& window = stroke.window;
    stroke.sourceX =
        Stretched(Along(quad.origin, quad.across, quad.down), min.x - window.x, max.x - window.x);
    stroke.sourceY =
        Stretched(Along(quad.origin, quad.down, quad.across), min.y - window.y, max.y - window.y);
}

/// Also narrows the bounds to what the window covers, leaving out the picture's clear margins.
void MapUpright(Stroke& stroke, const Box& target, const Box& source) {
    const Area& window = stroke.window;
    // Copy pixels per display pixel. If 100 display pixels show 50 copy pixels, perX is 0.5, and a
    // window starting at 10 begins 20 pixels into the target. The source must have width and
    // height, as the divisions below rely on it.
    const double perX = (source.right - source.left) / (target.right - target.left);
    const double perY = (source.bottom - source.top) / (target.bottom - target.top);
    const double left = target.left + (window.x - source.left) / perX;
    const double top = target.top + (window.y - source.top) / perY;
    stroke.sourceX = {perX, 0, -perX * left};
    stroke.sourceY = {0, perY, -perY * top};
    const Box shown{left, top, left + window.width / perX, top + window.height / perY};
    stroke.bounds = Intersection(stroke.bounds, Touching(shown));
}

std::optional<Argb> PlainColour(const Raster& raster, const Area& window) {
    // Limits the cost of the scan. The window must not be empty, since its first pixel is read
    // next.
    if (window.width * window.height > PLAIN_WINDOW_PIXELS) return std::nullopt;
    const Argb colour = raster.Row(window.y)[window.x];
    const auto matches = [&](Argb other) { return other == colour; };
    // The middle row of a jigsaw piece or an icon settles it at once.
    for (int i = 0; i < window.height; ++i) {
        // Starts at the middle row and wraps round: a height of 5 is read as 2, 3, 4, 0, 1.
        const Argb* row = raster.Row(window.y + (i + window.height / 2) % window.height) + window.x;
        if (!std::all_of(row, row + window.width, matches)) return std::nullopt;
    }
    return colour;
}

void MakePlain(Stroke& stroke, Argb colour) {
    Shade({&colour, 1}, stroke.tint, stroke.glow);
    stroke.copy = nullptr;
    stroke.colour = colour;
    // Comparing the whole value tests for alpha 255, as alpha is the top byte. Slanted strokes
    // never count as opaque here.
    stroke.opaque = !stroke.edges && colour >= OPAQUE_BLACK;
}

void MapPicture(Stroke& stroke, const Quad& quad, Orientation orientation) {
    auto& picture = static_cast<Picture&>(*quad.surface);
    Reshaping reshaping = HalvingsFor(quad);
    reshaping.orientation = orientation;
    stroke.copy = picture.Copy(reshaping);

    const Raster& raster = stroke.copy->raster;
    const Box source = BoxOf(stroke.copy->Locate(quad.sourceMin), stroke.copy->Locate(quad.sourceMax));
    stroke.window = Intersection(Touching(source), {0, 0, raster.Width(), raster.Height()});
    // Guards the pixel read in PlainColour and the division by perX and perY in MapUpright. Colour
    // 0 stays 0 through tint and glow, so PlanStroke drops the stroke.
    if (IsEmpty(stroke.window) || source.left == source.right || source.top == source.bottom) {
        return MakePlain(stroke, 0);
    }
    if (const auto colour = PlainColour(raster, stroke.window)) return MakePlain(stroke, *colour);
    if (stroke.edges) return MapSlanted(stroke, quad);
    MapUpright(stroke, BoxOf(quad), source);
    stroke.opaque = picture.IsOpaque() && quad.tint.a == 255;
}

void Tint(std::span<Argb> colours, Pixel tint) {
    // The colours are premultiplied, so the tint's alpha must scale their colour channels too.
    const Argb factors = Premultiplied(tint);
    std::array<std::uint8_t, sizeof(Argb)> factor{};
    // Copying the bytes as they lie in memory lines each factor up with its own channel, whatever
    // the byte order.
    std::memcpy(factor.data(), &factors, sizeof factors);
    // Byte by byte, which the compiler turns into vector instructions.
    auto* bytes = reinterpret_cast<std::uint8_t*>(colours.data());
    for (std::size_t i = 0; i < colours.size_bytes(); i += sizeof(Argb)) {
        for (std::size_t c = 0; c < sizeof(Argb); ++c) {
            // Same as multiplying by factor + 1: 200 with factor 128 gives 25800 >> 8 = 100. The
            // largest sum, 255 * 255 + 255 = 65280, still fits 16 bits.
            bytes[i + c] = static_cast<std::uint16_t>(bytes[i + c] * factor[c] + bytes[i + c]) >> 8;
        }
    }
}

void Brighten(std::span<Argb> colours, Argb glow) {
    for (Argb& colour : colours) {
        const Argb alpha = colour >> 24;
        const auto channel = [&](int shift) {
            // A glow of 255 doubles a channel, 100 * 512 >> 8 = 200. Capping at alpha keeps the
            // colour validly premultiplied.
            return std::min(alpha, (colour >> shift & 0xFF) * (257 + glow) >> 8) << shift;
        };
        colour = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

}  // namespace

Area Reach(const Quad& quad, const Area& display) {
    // Must come first, as non-finite coordinates cannot be rounded to pixels.
    if (!IsPaintable(quad)) return {};
    return Intersection(Intersection(Touching(BoxOf(quad)), quad.clip), display);
}

std::optional<Stroke> PlanStroke(std::span<const Quad> quads, std::size_t index, const Area& display) {
    const Quad& quad = quads[index];
    Stroke stroke{.bounds = Reach(quad, display), .tint = quad.tint, .glow = quad.glow};
    if (IsEmpty(stroke.bounds)) return std::nullopt;

    const auto orientation = OrientationOf(quad);
    if (orientation) {
        stroke.bounds = Intersection(stroke.bounds, Inside(BoxOf(quad)));
    } else {
        stroke.edges = EdgesOf(quad, IsSlice(quads, index));
    }
    if (quad.surface) {
        MapPicture(stroke, quad, orientation.value_or(Orientation{}));
    } else {
        MakePlain(stroke, 0xFFFFFFFF);
    }
    // Tested again because rounding to pixel centres or narrowing to the window can leave nothing,
    // and shading can end fully clear.
    if (IsEmpty(stroke.bounds) || (!stroke.copy && stroke.colour == 0)) return std::nullopt;
    return stroke;
}

void Shade(std::span<Argb> colours, Pixel tint, std::uint8_t glow) {
    // Tint goes before glow, so that the glow is capped by the tinted alpha. White at full alpha
    // would change nothing.
    if (tint != Pixel{255, 255, 255, 255}) Tint(colours, tint);
    if (glow > 0) Brighten(colours, glow);
}

}  // namespace platform
