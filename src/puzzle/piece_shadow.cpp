#include "puzzle/piece_shadow.h"

#include "core/game_director.h"
#include "engine/ui/canvas.h"
#include "puzzle/board_grid.h"
#include "puzzle/tile.h"

namespace quillory {

namespace {

constexpr Color SHADOW_COLOR = BLACK.WithAlpha(0.5f);

}  // namespace

MousePositionShadow::MousePositionShadow(Tile& tile) : tile(tile) {}

void MousePositionShadow::OnMousePositionActive() {
    Cast(Tile::offsetShadow);
}

void MousePositionShadow::OnMousePositionDeactive() {
    Cast(Tile::offset);
}

void MousePositionShadow::OnCreateShadow() {
    if (Director().shadowsSupported && !tile->shadowRef) CreateShadow();
}

void MousePositionShadow::DestroyShadow() {
    if (tile->shadowRef) tile->shadowRef->Destroy();
}

void MousePositionShadow::CreateShadow() {
    Object& shadow = Owner().AddChild(Owner().Name() + "(Clone)");
    shadow.SetSize(Owner().Size());
    shadow.SetZ(1);
    shadow.Add<Image>(tile->image->GetTexture(), SHADOW_COLOR);
    shadow.Add<Canvas>(Owner().parts.canvas->SortingOrder() - 1).SetOverrideSorting(true);
    tile->shadowRef = shadow;
}

void MousePositionShadow::Cast(Vec2 offsetOnScreen) {
    OnCreateShadow();
    if (tile->shadowRef) tile->shadowRef->SetLocalPosition(Turned(offsetOnScreen, -tile->rotation));
}

}  // namespace quillory
