/*
 * Lays the tray's cells out in a column and keeps the list's height in step with it. The order of
 * _array, not of the child objects, assigns the slots in a layout; a slot gives a y, and the
 * cell's slotY remembers the last target. The layouts share SendToSlot, which ignores cells
 * already bound for their place, so running one again is cheap and disturbs no slide.
 */
#include "puzzle/tray.h"

#include "puzzle/tray_cell.h"

namespace quillory {

namespace {

constexpr int CELLS_IN_VIEW = 9;
constexpr float SLIDE_SECONDS = 0.3f;
constexpr double STAGGER_SECONDS = 0.01;
constexpr double BUSY_POLL_SECONDS = 0.1;

}  // namespace

CellScript& FBListViewController::AddCell(int rotation) {
    auto& cell = Instantiate(CELL_TEMPLATE, Owner()).Require<CellScript>();
    cell.Turn(rotation);
    _array.emplace_back(cell);
    return cell;
}

// Reorders _array alone; the cells move at the next layout.
void FBListViewController::Shuffle() {
    for (int k = static_cast<int>(_array.size()) - 1; k > 0; --k) {
        std::iter_swap(_array.begin() + k, _array.begin() + RandomRange(0, k + 1));
    }
}

void FBListViewController::SetScrollPositionAndSize() {
    int slot = 0;
    for (const Ref<CellScript>& cell : _array) SendToSlot(*cell, slot++, false);
    SetHeightFor(slot);
}

void FBListViewController::RepositionCells() {
    int slot = 0;
    for (const Ref<CellScript>& cell : _array) {
        if (!cell->Owner().ActiveSelf()) continue;
        SendToSlot(*cell, slot, IsInView(slot));
        ++slot;
    }
    SetHeightFor(slot);
    ShowEmptyNotice(slot);
}

Task FBListViewController::PositioningCells() {
    while (isBusy) co_await Seconds(BUSY_POLL_SECONDS);
    // A second run waits on this flag, so two staggered layouts do not interleave.
    isBusy = true;
    int slot = 0;
    for (const Ref<CellScript>& cell : _array) {
        if (!cell->Owner().ActiveSelf()) continue;
        const bool slides = IsInView(slot);
        SendToSlot(*cell, slot++, slides);
        // Cells out of view jump and cost no pause.
        if (slides) co_await Seconds(STAGGER_SECONDS);
    }
    // A cell may have come or gone meanwhile.
    RepositionCells();
    isBusy = false;
}

float FBListViewController::SlotY(int slot) {
    // Slot 0 lies at -100 and slot 1 at -280. No slot lies at 0, the slotY of a new cell, so its
    // first placing is not mistaken for a repeat.
    return startPosition - verticalSpacing * static_cast<float>(slot) - tileOffset;
}

bool FBListViewController::IsInView(int slot) const {
    // A scroll offset of 400 gives 400 / 180, cut to 2, so slots 2 to 10 count as in view.
    const int first = static_cast<int>(_panel->AnchoredPosition().y / verticalSpacing);
    return slot >= first && slot < first + CELLS_IN_VIEW;
}

void FBListViewController::SendToSlot(CellScript& cell, int slot, bool slides) {
    if (std::exchange(cell.slotY, SlotY(slot)) == SlotY(slot)) return;
    if (slides) {
        Tween(cell.Owner()).MoveY(cell.slotY, SLIDE_SECONDS).Ease(Ease::ExpoOut);
    } else {
        // A slide still running would carry the cell away from the place set next.
        StopTweens(cell.Owner());
        cell.Owner().SetLocalY(cell.slotY);
    }
}

/// An empty tray keeps the height of a full one.
void FBListViewController::SetHeightFor(int cellCount) {
    const auto cells = cellCount > 0 ? static_cast<float>(cellCount) : static_cast<float>(_array.size());
    Owner().SetHeight(startPosition + verticalSpacing * cells);
}

void FBListViewController::ShowEmptyNotice(int shownCells) {
    // The notice needs a filter: a tray emptied by play shows none.
    if (emptyNotice) emptyNotice->SetActive(filtered && shownCells == 0);
}

void FBListViewController::ShiftCellsAfter(const Object& tileObject, float placesUp) {
    for (int i = tileObject.SiblingIndex() + 1; i < Owner().ChildCount(); ++i) {
        auto& cell = Owner().Child(i).Require<CellScript>();
        if (!cell.Owner().ActiveSelf()) continue;
        // Shifts the remembered target, not the present position, so a cell caught in mid-slide
        // still ends exactly one place on.
        cell.slotY += placesUp * verticalSpacing;
        Tween(cell.Owner()).MoveY(cell.slotY, SLIDE_SECONDS).Ease(Ease::BackOut);
    }
    Owner().SetHeight(Owner().Size().y - placesUp * verticalSpacing);
}

}  // namespace quillory
