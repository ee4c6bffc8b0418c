/// Where the collect tool pulls a group that sticks out of the picture area.
#pragma once

#include <optional>
#include <span>

#include "puzzle/board_grid.h"

namespace quillory {

struct PullBack {
    /// The piece to move the group by, as an index of the positions.
    std::size_t piece = 0;
    Vec2 target{0};
};

/// `positions` are those of the group's pieces, by id. None for a group that lies inside.
std::optional<PullBack> PlanPullBack(const BoardGrid& grid, std::span<const Vec2> positions);

}  // namespace quillory
