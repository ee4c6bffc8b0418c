/*
 * Carries a group from lift to rest. PickUp ties the group to a finger and raises it; the end of
 * the drag either puts a lone piece into the tray or starts a snap, whose completion frees the
 * group, reports it to the game and goes on to the next queued turn. MaxSortingOrder is shared by
 * all pieces, so every lift must be matched by one CountOneGroupDropped, or by ForgetHeldGroups
 * for all at once.
 */
#include "puzzle/tile_handler.h"

#include "core/sound_fx_manager.h"
#include "puzzle/board.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/input_manager.h"
#include "puzzle/piece_shadow.h"
#include "puzzle/power_up_manager.h"
#include "puzzle/tray.h"
#include "puzzle/tray_cell.h"

namespace quillory {

namespace {

constexpr float SNAP_SECONDS = 0.25f;
constexpr float LIFT_DEPTH = 200;
/// A held group takes two sorting orders: its pieces' and their shadows'.
constexpr int ORDERS_PER_GROUP = 2;
// The first group lifted sorts at the base plus two, and so above this.
constexpr int CANVAS_ORDER_HOLDING = QLTileHandler::CanvasSortOder + 1;
constexpr int CANVAS_ORDER_AT_REST = QLTileHandler::CanvasSortOder + 5;
/// The main camera's depths: over the tray and under it.
constexpr int CAMERA_DEPTH_HOLDING = 5;
constexpr int CAMERA_DEPTH_AT_REST = 1;

}  // namespace

QLTileHandler::QLTileHandler(Tile& tile) : _tile(tile) {}

void QLTileHandler::ForgetHeldGroups() {
    MaxSortingOrder = CanvasSortOder;
    Game().isPiece = false;
    Game().mainCamera->SetDepth(CAMERA_DEPTH_AT_REST);
    Game().canvasSort->SetSortingOrder(CANVAS_ORDER_AT_REST);
}

void QLTileHandler::OnEnable() {
    OnDragBegin.Subscribe(*this, &QLTileHandler::HandleOnDragBegin);
    OnDragEnd.Subscribe(*this, &QLTileHandler::HandleOnDragEnd);
    OnTap.Subscribe(*this, &QLTileHandler::HandleOnTap);
    OnFingerDown.Subscribe(*this, &QLTileHandler::HandleOnFingerDown);
    OnFingerUp.Subscribe(*this, &QLTileHandler::HandleOnFingerUp);
}

void QLTileHandler::OnDisable() {
    for (auto* event : {&OnDragBegin, &OnDragEnd, &OnTap, &OnFingerDown, &OnFingerUp})
        event->Unsubscribe(*this);
    QLTouchHandler::OnDisable();
    // What a turn or press left behind is dropped, as a stale rotating flag would block every
    // later turn.
    isPieceFetched = false;
    rotationQueue = 0;
    rotating = false;
    FingerDownInitialPosition.reset();
}

// A group stays attached to its finger until its snap or turn has ended, so the third test also
// refuses one that is still moving.
bool QLTileHandler::MayMove() const {
    GamePlayManager& game = Game();
    return !game.GameCompleted() && game.PowerUpManager().PowerUpAnimationCompleted() &&
           !QLInputManager::Instance()->GroupAlreadyAttachedToFinger(_tile->groupId) &&
           !game.Board().IsLocked(*_tile);
}

void QLTileHandler::HandleOnDragBegin() {
    // A press that became a drag must not count as a tap when the finger goes up.
    FingerDownInitialPosition.reset();
    // BeginDrag has already switched dragging on when this runs. Switching it off again means that
    // no moves and no drag end follow for a piece that was not lifted.
    if (!PickUp()) SetDragging(false);
}

bool QLTileHandler::PickUp() {
    if (!MayMove()) return false;
    QLInputManager::Instance()->AttachGroupToFinger(_tile->groupId);
    DragBegin();
    return true;
}

void QLTileHandler::DragBegin() {
    GamePlayManager& game = Game();
    Board& board = game.Board();
    game.mainCamera->SetDepth(CAMERA_DEPTH_HOLDING);
    game.canvasSort->SetSortingOrder(CANVAS_ORDER_HOLDING);
    board.SetZAxisOnDragBegin(*_tile);
    board.SetTilesOnTempPosition(*_tile);

    *MaxSortingOrder += ORDERS_PER_GROUP;
    // The whole group shares one order. With one group held at the base plus two, the next gets
    // the base plus four and its shadows the base plus three.
    for (const Tile* tile : board.GroupOf(*_tile)) tile->SetSorting(MaxSortingOrder, game.mainCamera);
    board.SelectGroup(*_tile);
    Owner().SetZ(Owner().Z() - LIFT_DEPTH);
    _tile->Shadow().OnMousePositionActive();
}

void QLTileHandler::HandleOnDragEnd() {
    Game().isPiece = false;
    if (!TileDroppedInInventory()) DropOnBoard();
}

bool QLTileHandler::TileDroppedInInventory() {
    GamePlayManager& game = Game();
    // Only a lone piece goes into the tray. A joined group released over it is dropped on the
    // board instead.
    if (!game.IsDroppedOnInventory(fingerPos) || game.Board().GroupOf(*_tile).size() > 1) return false;
    _tile->PutAway();
    _tile->cell->Show();
    game.inventoryTiles->RepositionCells();
    // No snap follows here, so the group has to be detached at once.
    QLInputManager::Instance()->DetachGroupToFinger(_tile->groupId);
    Sounds().PlayDragPieceIn();
    CountOneGroupDropped();
    return true;
}

void QLTileHandler::DropOnBoard() {
    for (const Tile* tile : Game().Board().GroupOf(*_tile)) tile->SetSorting(QLConstants::MaxSortingOrder);
    _tile->Shadow().RestCarriedShadows();
    Tween()
        .Move(GetSnapPosition(false), SNAP_SECONDS)
        .Ease(Ease::QuadOut)
        .Then(&QLTileHandler::OnTileSnapAnimationCompleted);
    Game().inventoryTiles->RepositionCells();
    // Counted as the snap starts, not when it ends. The group itself stays attached until the
    // completion.
    CountOneGroupDropped();
}

void QLTileHandler::CountOneGroupDropped() {
    *MaxSortingOrder -= ORDERS_PER_GROUP;
    // With two groups held, the first drop leaves the base plus two and changes nothing else. The
    // second reaches the base, and only then do the camera and canvas return to rest.
    if (*MaxSortingOrder == CanvasSortOder) ForgetHeldGroups();
}

/// A turn is about the piece's own centre, so that it never leaves its cell; a group that comes upright
/// meets the grid again there.
Vec2 QLTileHandler::GetSnapPosition(bool willRotate) const {
    // The rotation read here is still the one before the turn. From 0 the piece goes to 1 and
    // stays in place; from 3 it comes upright and snaps.
    const bool staysTurned = willRotate && (_tile->rotation + 1) % TURNS_IN_CIRCLE != 0;
    return staysTurned ? _tile->Position() : Game().Board().SnapPosition(_tile->Position());
}

void QLTileHandler::OnTileSnapAnimationCompleted() {
    // Released first, since a join may give the group another number.
    QLInputManager::Instance()->DetachGroupToFinger(_tile->groupId);
    Game().OnTileSnapped(*_tile);
    // Cleared before the queue is set, which would otherwise not start the next turn. After a
    // plain drop the queue is 0, and the count of -1 is ignored.
    rotating = false;
    SetRotationQueue(rotationQueue - 1);
}

}  // namespace quillory
