/// The drag that pulls a piece out of its place in the tray.
#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "puzzle/tray_cell.h"

namespace quillory {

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
