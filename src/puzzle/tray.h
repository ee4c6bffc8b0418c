/// The strip of the pieces that are not on the board. It sits on the content of the tray's scroll view.
#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"

namespace quillory {

class CellScript;

class FBListViewController : public Component {
public:
    static constexpr const char* CELL_TEMPLATE = "Tray Cell";
    static constexpr float verticalSpacing = 180;
    static constexpr float startPosition = 20;
    static constexpr float tileOffset = 120;

    Ref<ScrollView> _scroll;
    /// What scrolls; its anchored y is the scroll offset.
    Ref<Object> _panel;
    /// Shown while a filter hides every piece that the tray still holds.
    Ref<Object> emptyNotice;

    ScrollView& scroll() const { return *_scroll; }
    /// Every cell, shown or not, in the tray's order.
    const std::vector<Ref<CellScript>>& array() const { return _array; }

    void InitializeListView() { _array.clear(); }
    /// Whether some cells are hidden on purpose, for the next layout.
    void SetFiltered(bool isFiltered) { filtered = isFiltered; }
    CellScript& AddCell(int rotation);
    void Shuffle();
    /// Gives every cell a place, at once.
    void SetScrollPositionAndSize();
    /// Closes the gaps between the shown cells; those in view slide.
    void RepositionCells();
    /// The same, with the cells in view starting one after another.
    Task PositioningCells();
    void RepositionCellsForRestart() { StartTask(&FBListViewController::PositioningCells); }

    /// Slide the cells below one by a place, and resize the list to match.
    void TileRemovedAnimationWithTileObject(const Object& tileObject) { ShiftCellsAfter(tileObject, 1); }
    void TileAddAnimationWithTileObject(const Object& tileObject) { ShiftCellsAfter(tileObject, -1); }

    void OnDisable() override { isBusy = false; }

private:
    static float SlotY(int slot);
    bool IsInView(int slot) const;
    void SendToSlot(CellScript& cell, int slot, bool slides);
    void SetHeightFor(int cellCount);
    void ShowEmptyNotice(int shownCells);
    void ShiftCellsAfter(const Object& tileObject, float placesUp);

    std::vector<Ref<CellScript>> _array;
    bool isBusy = false;
    bool filtered = false;
};

}  // namespace quillory
