/*
 * Reads a saved board strictly and rebuilds its groups for a given grid, or throws JsonError.
 * ReadSavedBoard looks at the raw JSON numbers before the model is built, because afterwards a
 * word read as 0 looks like a real 0. CheckSavedBoard then checks the pieces of each group, and
 * only when they have passed does it derive their positions anew from the grid and shift a group
 * that lies wholly outside. One list of seen ids serves all the groups.
 */
#include "puzzle/saved_board_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/model/json.h"

namespace quillory {

namespace {

/// Far beyond the margin of any screen.
constexpr float FARTHEST = 100'000;
/// How many pixels a piece may lie from its true place in its group.
constexpr float SHAPE_TOLERANCE = 3;

void Require(bool holds, const char* what, int id, const char* otherwise) {
    if (!holds) throw JsonError(fmt::format("{} {} {}", what, id, otherwise));
}

/// An absent number rightly reads as 0, but so does whatever is no number.
void CheckNumbers(const JsonNode& record, std::initializer_list<const char*> keys, bool whole) {
    for (const char* key : keys) {
        const JsonNode& node = record[key];
        // Empty text passes, as do "0.0" and "-0". Any letter or other digit fails, and so does a
        // node that has children, whatever its text.
        const bool spellsZero =
            node.Count() == 0 && node.AsText().find_first_not_of("0.,+- ") == std::string::npos;
        const bool readsAsZero = whole ? node.AsInt() == 0 : node.AsFloat() == 0;
        if (readsAsZero && !spellsZero) throw JsonError(fmt::format("a \"{}\" is not a number", key));
    }
}

void CheckPiece(const QLGameStateTileModel& piece, bool rotationEnabled, std::vector<bool>& seen) {
    const auto require = [&](bool holds, const char* otherwise) {
        Require(holds, "piece", piece.Id, otherwise);
    };
    // The range is checked before the id is used as an index. With 12 pieces, ids 0 to 11 pass.
    require(piece.Id >= 0 && piece.Id < std::ssize(seen), "is not of this board");
    // The flags outlive the group, so a piece that turns up in two groups is caught as well.
    require(!seen[static_cast<std::size_t>(piece.Id)], "is listed twice");
    seen[static_cast<std::size_t>(piece.Id)] = true;
    // Without rotation in the game only 0 passes.
    require(piece.Rotation >= 0 && piece.Rotation < (rotationEnabled ? TURNS_IN_CIRCLE : 1),
            "has a rotation that this game cannot have");
    for (const float coordinate : {piece.Position.x, piece.Position.y, piece.Position.z}) {
        // A NaN fails this comparison too, so it is refused along with infinity and far positions.
        require(std::abs(coordinate) <= FARTHEST, "has an impossible position");
    }
    require(piece.CurrentIndex >= 0, "has an impossible stack");
}

/// An upright group lies on the centres of cells. A turned one lies wherever its last drop or join left it,
/// which is on whole pixels.
Vec2 PlaceOfFirst(const QLGameStateTileModel& first, const BoardGrid& grid) {
    const Vec2 saved(first.Position);
    return first.Rotation == 0 ? grid.CentreOf(grid.CellUnder(saved)) : glm::round(saved);
}

RestoredGroup Reshape(const QLGameStateTileGroupModel& saved, const BoardGrid& grid) {
    const auto require = [&](bool holds, const char* otherwise) {
        Require(holds, "group", saved.Id, otherwise);
    };
    // The group must have a piece, or there would be nothing to dereference. CheckSavedBoard skips
    // empty groups before it comes here.
    const QLGameStateTileModel& first = *std::ranges::min_element(saved.Tiles, {}, &QLGameStateTileModel::Id);
    require(first.Id == saved.Id, "is not numbered after its first piece");

    const Vec2 centre = PlaceOfFirst(first, grid);
    RestoredGroup group{saved.Id, first.Rotation, first.Position.z, {}};
    for (const QLGameStateTileModel& piece : saved.Tiles) {
        const Vec2 offset = grid.OffsetBetween(first.Id, piece.Id, first.Rotation);
        require(piece.GroupId == saved.Id && piece.ActiveState, "lists a piece that is not in it");
        // Distances are taken from the first piece, so where the group lies as a whole does not
        // matter. For an offset of (100, 0), a piece saved at (102, 2) is about 2.8 pixels off and
        // passes, while (103, 1) is about 3.2 off and fails.
        require(piece.Rotation == first.Rotation &&
                    glm::distance(Vec2(piece.Position - first.Position), offset) <= SHAPE_TOLERANCE,
                "does not have the shape of its pieces");
        // The saved position has served its purpose. The piece gets its exact place, so small
        // errors are not carried into the next save.
        group.pieces.push_back({piece.Id, centre + offset});
    }
    return group;
}

/// A group with no piece on the grid moves by whole cells onto the picture area.
void BringWithinReach(RestoredGroup& group, const BoardGrid& grid) {
    // The bounds start the wrong way round, so that the first piece sets both.
    Cell low(std::numeric_limits<int>::max());
    Cell high(std::numeric_limits<int>::min());
    for (const RestoredGroup::Piece& piece : group.pieces) {
        const Cell cell = grid.CellUnder(piece.position);
        // One piece on the grid is enough to take hold of the group, so it stays where it is.
        if (grid.IndexOf(cell) != BoardGrid::OUTSIDE) return;
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    // On a grid of 4 by 3, a group on cells (6, 1) to (7, 1) gives (-4, 1), which the inner min
    // cuts to (-4, 0), and it lands on columns 2 and 3. The outer max keeps the low edge from
    // going below 0, so a group wider than the grid starts at column 0.
    const Cell shift = glm::max(glm::min(Cell(0), Cell{grid.columns, grid.rows} - 1 - high), -low);
    for (RestoredGroup::Piece& piece : group.pieces) piece.position += shift * grid.CellSize();
}

}  // namespace

QLGameStateModel ReadSavedBoard(const std::string& text) {
    const JsonNode document = JsonNode::ParseDocument(text);
    CheckNumbers(document.AsObject(), {"timeSpent"}, false);
    for (const JsonNode& group : document["tileGroups"].AsList()) {
        CheckNumbers(group, {"id"}, true);
        for (const JsonNode& piece : group["tiles"].AsList()) {
            CheckNumbers(piece, {"id", "currentIndex", "groupIndex", "rot"}, true);
            CheckNumbers(piece["pos"], {"x", "y", "z"}, false);
        }
    }
    return QLGameStateModel(document);
}

std::vector<RestoredGroup> CheckSavedBoard(const QLGameStateModel& saved, const BoardGrid& grid,
                                           bool rotationEnabled) {
    // NaN is not less than 0, so the second test alone would let it through.
    if (!std::isfinite(saved.TimeSpent) || saved.TimeSpent < 0)
        throw JsonError("the time spent is impossible");
    std::vector<bool> seen(static_cast<std::size_t>(grid.PieceCount()));
    std::vector<RestoredGroup> groups;
    for (const QLGameStateTileGroupModel& group : saved.TileGroups) {
        // Tray pieces are checked too, before they are skipped below, so that their ids count as
        // seen.
        for (const QLGameStateTileModel& piece : group.Tiles) CheckPiece(piece, rotationEnabled, seen);
        // Only a lone inactive piece counts as in the tray. An inactive one in a larger group goes
        // on to Reshape, which refuses it.
        const bool isInTray = group.Tiles.size() == 1 && !group.Tiles.front().ActiveState;
        if (group.Tiles.empty() || isInTray) continue;
        BringWithinReach(groups.emplace_back(Reshape(group, grid)), grid);
    }
    return groups;
}

}  // namespace quillory
