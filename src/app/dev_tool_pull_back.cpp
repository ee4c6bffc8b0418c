/*
 * Brings groups of joined pieces that stick out of the picture area back into it, one after
 * another. The work is a task that TestReturnFeature starts and StopReturning can end between
 * steps. For each group, LiftIfOutside decides whether to act and picks it up, then the task
 * slides it to its target and drops it, and after the last one it ends the collecting.
 */
#include "app/dev_tool.h"
#include "puzzle/board.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/input_manager.h"
#include "puzzle/power_up_manager.h"
#include "puzzle/pull_back.h"
#include "puzzle/tile_handler.h"

namespace quillory {

namespace {

constexpr float MOVE_SECONDS = 0.1f;
// Must stay longer than MOVE_SECONDS, so that the slide has ended before the group is dropped.
constexpr double HOLD_SECONDS = 0.4;
constexpr double BETWEEN_GROUPS_SECONDS = 0.1;

struct Lifted {
    Ref<QLTileHandler> carrier;
    Vec2 target;
};

/// Picks the group up if it sticks out and may be moved.
std::optional<Lifted> LiftIfOutside(const Board& board, int groupId) {
    // A group bears the id of one of its tiles, and only that tile passes. If tiles 3 and 7 form
    // group 3, the round for 7 stops here and the group is handled once.
    if (board.TileAt(groupId).groupId != groupId) return std::nullopt;
    const std::vector<Tile*> group = board.GroupOf(board.TileAt(groupId));
    if (group.size() < 2 || QLInputManager::Instance()->GroupAlreadyAttachedToFinger(groupId)) {
        return std::nullopt;
    }
    std::vector<Vec2> positions(group.size());
    std::ranges::transform(group, positions.begin(), &Tile::Position);
    const std::optional<PullBack> plan = PlanPullBack(board, positions);
    if (!plan) return std::nullopt;

    // The plan's piece is an index into positions, which has the same order as group.
    const Tile& chosen = *group[plan->piece];
    Log("{}", chosen.id);
    Log("({:.1f}, {:.1f}, {:.1f})", plan->target.x, plan->target.y, group.front()->Owner().Z());
    auto& carrier = chosen.Owner().Require<QLTileHandler>();
    if (!carrier.PickUp()) return std::nullopt;
    return Lifted{carrier, plan->target};
}

}  // namespace

void DevTool::TestReturnFeature() {
    StartTask(&DevTool::Return);
}

void DevTool::StopReturning() {
    StopTask(&DevTool::Return);
}

Task DevTool::Return() {
    for (int groupId = 0; groupId < Game().Board().PieceCount(); ++groupId) {
        const std::optional<Lifted> lifted = LiftIfOutside(Game().Board(), groupId);
        if (!lifted) continue;
        Tween(lifted->carrier->Owner())
            .Move(lifted->target, MOVE_SECONDS)
            .Ease(Ease::QuadOut)
            .Then(&DevTool::OnTileSnapAnimationCompleted);
        co_await Seconds(HOLD_SECONDS);
        lifted->carrier->DropOnBoard();
        co_await Seconds(BETWEEN_GROUPS_SECONDS);
    }
    // Also reached when no group stuck out, in which case the loop never waits.
    Game().PowerUpManager().EndCollecting();
}

void DevTool::OnTileSnapAnimationCompleted() {
    Log("~~~~~~~~~OnTileSnapAnimationCompleted");
}

}  // namespace quillory
