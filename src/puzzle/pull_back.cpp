/*
 * Decides whether a group reaches beyond the picture area and, if so, which one piece to move and
 * where to. The outermost pieces are found first, then compared with the area that piece centres
 * may occupy, which is the grid drawn in by half a cell on each side. The positions must not be
 * empty, since index 0 is read in any case.
 */
#include "puzzle/pull_back.h"

#include "core/true_or_false.h"

namespace quillory {

namespace {

/// The indexes of the outermost pieces; on a tie, the later.
struct Extremes {
    std::size_t left = 0, right = 0, lowest = 0, highest = 0;
};

Extremes FindExtremes(std::span<const Vec2> positions) {
    Extremes found;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i].x <= positions[found.left].x) found.left = i;
        if (positions[i].x >= positions[found.right].x) found.right = i;
        if (positions[i].y <= positions[found.lowest].y) found.lowest = i;
        if (positions[i].y >= positions[found.highest].y) found.highest = i;
    }
    return found;
}

}  // namespace

std::optional<PullBack> PlanPullBack(const BoardGrid& grid, std::span<const Vec2> positions) {
    const Cell half = grid.CellSize() / 2;
    const Rect area{half, Cell{grid.columns, grid.rows} * grid.CellSize() - half};
    const Extremes outermost = FindExtremes(positions);
    const bool left = positions[outermost.left].x < area.min.x;
    const bool right = positions[outermost.right].x > area.max.x;
    const bool below = positions[outermost.lowest].y < area.min.y;
    const bool above = positions[outermost.highest].y > area.max.y;
    Log("{} {} {} {}", TrueOrFalse(left), TrueOrFalse(right), TrueOrFalse(below), TrueOrFalse(above));
    if (!left && !right && !below && !above) return std::nullopt;

    // Sideways overhang picks the piece before upright overhang does, and right goes before left
    // when the group sticks out on both sides.
    const std::size_t piece = right   ? outermost.right
                              : left  ? outermost.left
                              : above ? outermost.highest
                                      : outermost.lowest;
    Vec2 target = positions[piece];
    if (left || right) target.x = right ? area.max.x : area.min.x;
    if (below) {
        // The overhang of the lowest piece is added to whichever piece was picked, so that the
        // group moves as one. With the area starting at y 50, a lowest piece at -30 and the picked
        // one at 70, the target is 70 + 80 = 150.
        target.y += area.min.y - positions[outermost.lowest].y;
    } else if (above) {
        target.y += area.max.y - positions[outermost.highest].y;
    }
    return PullBack{piece, target};
}

}  // namespace quillory
