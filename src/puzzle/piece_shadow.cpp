/*
 * Makes a piece's shadow from a darkened copy of the piece and places it. The copy starts under
 * its own piece; OnMousePositionDeactive moves it beside the piece, while the other two placements
 * work in the carrier's space. The tile's shadowRef is the shared state, and without it nothing is
 * placed.
 */
#include "puzzle/piece_shadow.h"

#include "core/game_director.h"
#include "engine/input/collider.h"
#include "engine/ui/canvas.h"
#include "puzzle/board_grid.h"
#include "puzzle/tile.h"

namespace quillory {

namespace {

constexpr Color SHADOW_COLOR = BLACK.WithAlpha(0.5f);

/// They all hang under the carrier, so the offset is turned against it.
void CastCarriedShadows(const Tile& carrier, Vec2 offsetOnScreen) {
    if (!carrier.shadowRef) return;
    // The carrier's rotation turns its children too, so turning the offset back first keeps the
    // shadow on the same side of the screen.
    const Vec2 offset = Turned(offsetOnScreen, -carrier.rotation);
    for (const Tile* piece : carrier.Owner().GetAllInChildren<Tile>()) {
        // The carrier is the origin of this space, so its own shadow needs the offset alone.
        piece->shadowRef->SetLocalPosition(piece == &carrier ? offset : piece->Position() + offset);
    }
}

}  // namespace

MousePositionShadow::MousePositionShadow(Tile& tile) : tile(tile) {}

void MousePositionShadow::OnMousePositionActive() {
    OnCreateShadow();
    CastCarriedShadows(*tile, Tile::offsetShadow);
}

void MousePositionShadow::RestCarriedShadows() const {
    CastCarriedShadows(*tile, Tile::offset);
}

void MousePositionShadow::OnMousePositionDeactive() const {
    const Ref<Object> shadow = tile->shadowRef;
    if (!shadow) return;
    shadow->SetParent(*Owner().Parent());
    shadow->SetAsFirstSibling();
    shadow->SetLocalPosition(tile->Position() + Tile::offset);
}

void MousePositionShadow::OnCreateShadow() {
    // A second call changes nothing, so callers need not ask whether a shadow exists.
    if (Director().shadowsSupported && !tile->shadowRef) CreateShadow();
}

void MousePositionShadow::DestroyShadow() const {
    if (tile->shadowRef) tile->shadowRef->Destroy();
}

void MousePositionShadow::CreateShadow() {
    Object& shadow = Owner().Copy();
    // Without this the copy could catch touches meant for the pieces.
    shadow.parts.collider->SetEnabled(false);
    shadow.parts.canvas->SetSortingOrder(Owner().parts.canvas->SortingOrder() - 1);
    shadow.SetParent(Owner());
    // The depth is relative to the piece, so it is set after the parent.
    shadow.SetZ(Tile::SHADOW_DEPTH);
    MakeAllBlack(shadow);
    tile->shadowRef = shadow;
}

void MousePositionShadow::MakeAllBlack(const Object& copy) {
    for (Image* image : copy.GetAllInChildren<Image>()) image->SetColor(SHADOW_COLOR);
}

}  // namespace quillory
