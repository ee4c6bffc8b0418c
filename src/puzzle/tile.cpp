/*
 * Turns a piece, sets its drawing order and puts it away. The animated turn first stores the new
 * rotation in the piece and those it carries, then tweens towards it, so the stored value runs
 * ahead of what is seen.
 */
#include "puzzle/tile.h"

#include "core/constants.h"
#include "engine/input/collider.h"
#include "engine/ui/canvas.h"
#include "puzzle/board_grid.h"
#include "puzzle/piece_shadow.h"
#include "puzzle/tray_cell.h"

namespace quillory {

namespace {

constexpr float TURN_SECONDS = 0.127f;

void Sort(Object& object, int order, const Ref<Camera>& camera) {
    Canvas& canvas = object.parts.canvas ? *object.parts.canvas : object.Add<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
    canvas.SetCamera(camera);
}

}  // namespace

MousePositionShadow& Tile::Shadow() const {
    return Owner().Require<MousePositionShadow>();
}

void Tile::ApplyRotation() {
    Owner().SetRotation(AngleOf(rotation));
    cell->Turn(rotation);
}

void Tile::ApplyRotation(Vec2 target, Component& receiver, std::function<void()> message) const {
    // This must come first, since the angle below is read from the rotation that it stores.
    ApplyRotationToShadows();
    // The turn comes first, so that it has ended when the move's completion runs.
    receiver.Tween(Owner()).TurnTo(AngleOf(rotation), TURN_SECONDS).Ease(Ease::ExpoOut);
    receiver.Tween(Owner()).Move(target, TURN_SECONDS).Ease(Ease::ExpoOut).Then(std::move(message));
}

void Tile::ApplyRotationToShadows() const {
    // Worked out once before the loop, so that all get the same value. After 3 comes 0.
    const int next = (rotation + 1) % TURNS_IN_CIRCLE;
    for (Tile* carried : Owner().GetAllInChildren<Tile>()) carried->rotation = next;
}

void Tile::SetSorting(int order, const Ref<Camera>& camera) const {
    Sort(Owner(), order, camera);
    // The shadow takes the order just below, so each sorted piece uses up two orders.
    if (shadowRef) Sort(*shadowRef, order - 1, camera);
}

void Tile::PutAway() {
    Object& piece = Owner();
    piece.SetActive(false);
    // Tweens stop before the values are reset, or a running one could overwrite them.
    StopTweens(piece);
    Shadow().DestroyShadow();
    piece.parts.collider->SetEnabled(true);
    piece.SetScale(1);
    piece.SetZ(0);
    image->SetAlpha(1);
    SetSorting(QLConstants::MaxSortingOrder);
    rest.reset();
}

}  // namespace quillory
