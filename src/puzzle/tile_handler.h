/// What a piece does when it is touched: its group is lifted, dropped, put back into the tray or turned.
#pragma once

#include <optional>

#include "core/constants.h"
#include "puzzle/touch_handler.h"

namespace quillory {

class Tile;

/// A piece's collider, in cells.
inline constexpr Vec2 PIECE_REACH{1.468f, 1.375f};

class QLTileHandler : public QLTouchHandler {
public:
    /// Rises with every group that is held, so that the one lifted last is on top.
    static inline Static<int> MaxSortingOrder{QLConstants::MaxSortingOrder};
    /// What that is while no group is held.
    static constexpr int CanvasSortOder = QLConstants::MaxSortingOrder;

    explicit QLTileHandler(Tile& tile);

    /// For a board on which nothing is held any more, though nothing was dropped.
    static void ForgetHeldGroups();

    void OnEnable() override;
    void OnDisable() override;

    /// Lifts the group, unless it may not be moved now.
    bool PickUp();
    /// Lets a lifted group snap to the cell under it.
    void DropOnBoard();

    /// The quarter turns still to make, the running one included.
    int RotationQueue() const { return rotationQueue; }
    /// Ignores a count that is too high, and starts the next turn unless one runs.
    void SetRotationQueue(int count);

    // Ways of handling a piece that no touch is wired to.
    void HandleOnLongPress();
    void StartRotating();
    void ForcefullySnapTiles(const Tile& neighborTile, int sideId);
    /// The centre of the cell that its stack index names on a grid without a margin.
    Vec2 GetNextSnapPosition() const;

private:
    bool MayMove() const;
    void HandleOnDragBegin();
    void DragBegin();
    void HandleOnDragEnd();
    bool TileDroppedInInventory();
    static void CountOneGroupDropped();
    Vec2 GetSnapPosition(bool willRotate) const;
    void OnTileSnapAnimationCompleted();

    /// A tap is told from the piece's own finger down and finger up instead.
    void HandleOnTap() {}
    void HandleOnFingerDown();
    void HandleOnFingerUp();
    void SeeThroughIfLocked(float fadeSeconds);
    void Rotate();

    Ref<Tile> _tile;
    int rotationQueue = 0;
    bool rotating = false;
    /// Of a press that may yet turn out to be a tap.
    std::optional<Vec2> FingerDownInitialPosition;
};

}  // namespace quillory
