/// A piece's place in the tray, and the drag that pulls the piece out of it.
#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"

namespace quillory {

class Tile;

class CellScript : public Component {
public:
    Ref<Tile> refTile;
    Ref<Image> image;
    Ref<Shadow> shadow;
    /// Where the tray last sent it.
    float slotY = 0;

    /// With its piece, turned as that is.
    void Show();
    /// Keeps its place in the list, with nothing in it.
    void ShowEmpty();
    void Hide();
    void Turn(int rotation);
};

/// A steep drag is left to the tray's scroll view. Any other puts the piece under the finger, where the touch
/// router finds it: a control hears the begin and the end of a drag before the router does.
class QLTileTouchHandler : public Component, public DragHandler {
public:
    bool WantsDrag(const Pointer& pointer) const override { return !isVerticalDrag(pointer); }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnDisable() override { pullingFinger.reset(); }

private:
    static bool isVerticalDrag(const Pointer& pointer);
    CellScript& Cell() const { return Owner().Require<CellScript>(); }
    void UndoPull();

    std::optional<int> pullingFinger;
};

}  // namespace quillory
