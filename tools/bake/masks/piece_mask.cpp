#include "bake/masks/piece_mask.h"

#include <cairo.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <memory>

namespace bake {
namespace {

/// Towards the lamp: above and to the left.
constexpr Point LIGHT{-0.6, 0.8};
/// Changes of brightness at the very rim: facing the lamp, facing away, and all round, where the blade
/// has pressed the card down.
constexpr double HIGHLIGHT = 0.7;
constexpr double SHADOW = 0.6;
constexpr double CREASE = 0.34;
/// The crease's share of the bevel's width.
constexpr double CREASE_WIDTH = 0.38;
/// Too fine a step to see, and the files are much smaller for it.
constexpr long GREY_STEP = 8;

/// In pixels. Small pieces are played zoomed in, so their bevel shrinks less than they do.
double BevelWidth(const quillory::BoardDimensions& board) {
    return 1.7 + 0.026 * board.cellHeight;
}

/// A square of values, with y upwards.
template <class T>
struct Grid {
    int side;
    std::vector<T> values;

    Grid(int side, T fill) : side(side), values(static_cast<std::size_t>(side) * side, fill) {}
    T& At(int x, int y) { return values[static_cast<std::size_t>(y) * side + x]; }
};

/// Cairo is exact along a row but only samples down a column, by enough to show between two neighbours.
/// So each row is drawn as several thin slices.
Grid<std::uint8_t> Coverage(const Polyline& outline, int side) {
    constexpr int SLICES = 8;
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, side, side * SLICES), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
    for (const auto& point : outline) cairo_line_to(pen.get(), point.x, point.y * SLICES);
    cairo_fill(pen.get());
    cairo_surface_flush(surface.get());

    Grid<std::uint8_t> coverage(side, 0);
    const auto* slices = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            int sum = 0;
            for (int slice = y * SLICES; slice < (y + 1) * SLICES; ++slice) sum += slices[slice * stride + x];
            coverage.At(x, y) = static_cast<std::uint8_t>((sum + SLICES / 2) / SLICES);
        }
    }
    return coverage;
}

/// The nearest stretch of the outline, as a pixel sees it.
struct Rim {
    double distance;
    Point outwards;
};

/// Pixels further than `reach` from the outline keep that as their distance.
Grid<Rim> NearestRims(const Polyline& outline, int side, double reach) {
    Grid<Rim> rims(side, {reach, {}});
    for (std::size_t index = 1; index < outline.size(); ++index) {
        const auto from = outline[index - 1];
        const auto to = outline[index];
        const auto along = glm::normalize(to - from);
        const double length = glm::distance(from, to);
        const glm::ivec2 low = glm::max(glm::min(from, to) - reach, 0.0);
        const glm::ivec2 high = glm::min(glm::max(from, to) + reach, side - 1.0);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const auto offset = Point(x, y) + 0.5 - from;
                const auto nearest = along * std::clamp(glm::dot(offset, along), 0.0, length);
                const double distance = glm::distance(offset, nearest);
                if (distance < rims.At(x, y).distance) rims.At(x, y) = {distance, {along.y, -along.x}};
            }
        }
    }
    return rims;
}

/// The grey at `depth`, which runs from 0 at the rim to 1 where the flat face begins.
std::uint8_t BevelGrey(double depth, Point outwards) {
    const double facing = glm::dot(outwards, LIGHT);
    const double tilt = (1 - depth) * (1 - depth);
    const double crease = 1 - glm::smoothstep(0.0, CREASE_WIDTH, depth);
    const double lit =
        facing > 0 ? HIGHLIGHT * glm::smoothstep(0.0, 1.0, 1 - depth) * (1 - crease * 0.6) : SHADOW * tilt;
    const double grey = 0.5 + facing * lit - CREASE * crease;
    return static_cast<std::uint8_t>(std::clamp(std::lround(grey * 256 / GREY_STEP) * GREY_STEP, 0L, 255L));
}

}  // namespace

platform::Bitmap DrawPieceMask(const Polyline& outline, const quillory::BoardDimensions& board) {
    constexpr std::uint8_t HALF_COVERED = 128;
    const int side = board.tileWidth;
    const double bevel = BevelWidth(board);
    auto coverage = Coverage(outline, side);
    auto rims = NearestRims(outline, side, bevel);

    platform::Bitmap mask(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const auto alpha = coverage.At(x, y);
            const auto rim = rims.At(x, y);
            // Just outside, the rim's grey carries on, so that a scaled piece has no pale fringe.
            const bool isJustOutside = alpha < HALF_COVERED && rim.distance < bevel;
            const auto grey = BevelGrey(isJustOutside ? 0 : rim.distance / bevel, rim.outwards);
            mask.At(x, side - 1 - y) = {grey, grey, grey, alpha};
        }
    }
    return mask;
}

}  // namespace bake
