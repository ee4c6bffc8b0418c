/*
 * Pages through a row by tweening the scroll position from slot to slot. Init measures the row;
 * after that, swipes and the timer both go through MoveBy, whose tween ends in WrapScrollItems.
 * There a row that goes round, once at an end slot, gets the item from its far end carried over,
 * so that the one in view has a neighbour on either side again. currentIndex is corrected for
 * that, while rotationIndex keeps to the page.
 */
#include "widgets/snap_rotating_scroll.h"

#include <cmath>

#include "engine/ui/row_layout.h"
#include "engine/ui/scroll_view.h"

namespace quillory {
namespace {

constexpr float SWIPE_PIXELS = 250;
constexpr float MOVE_SECONDS = 0.5f;

}  // namespace

void SnapRotatingScroll::Init() {
    _scroll = Owner().Require<ScrollView>();
    _contentRect = _scroll->Content();
    // The distance below is read from the children's positions, so they have to be laid out first.
    _contentRect->Require<RowLayout>().Arrange();
    itemCount = _contentRect->ChildCount();
    if (itemCount == 0) return;
    if (itemCount > 1) {
        distance =
            std::abs(_contentRect->Child(1).LocalPosition().x - _contentRect->Child(0).LocalPosition().x);
    }
    isTweening = false;
    currentIndex = GoesRound() ? startIndex : 0;
    // A row of two starts on page 1 and a single item on page 0, as 1 % 1 is 0.
    rotationIndex = GoesRound() ? startIndex : 1 % itemCount;
    UpdateNormalizedValue(PositionOf(currentIndex));
    if (autoScroll) RestartAutoScroll();
    ReportPage();
}

float SnapRotatingScroll::PositionOf(int slot) const {
    if (slot == 0) return 0;
    // A share of the width that can be scrolled: with items 800 apart, a content of 3200 and a
    // view of 800, slot 1 is at 800 / 2400. Slot 0 returns early, as a single item may leave
    // nothing to scroll and so a zero divisor.
    return distance * static_cast<float>(slot) / (_contentRect->Size().x - Owner().Size().x);
}

void SnapRotatingScroll::MoveToNext() {
    if (currentIndex < itemCount - 1) MoveBy(1);
}

void SnapRotatingScroll::MoveToPrev() {
    if (currentIndex > 0) MoveBy(-1);
}

void SnapRotatingScroll::MoveBack() {
    MoveBy(0);
}

void SnapRotatingScroll::MoveBy(int slots) {
    if (isTweening || itemCount == 0) return;
    currentIndex += slots;
    // Adding itemCount keeps a step back from page 0 positive: (0 - 1 + 5) % 5 = 4.
    rotationIndex = (rotationIndex + slots + itemCount) % itemCount;
    Tween(*_contentRect)
        .Value(_scroll->NormalizedPosition(), PositionOf(currentIndex), MOVE_SECONDS,
               &SnapRotatingScroll::UpdateNormalizedValue)
        .Ease(Ease::BackOut)
        .Then(&SnapRotatingScroll::WrapScrollItems);
}

void SnapRotatingScroll::UpdateNormalizedValue(float value) {
    _scroll->SetNormalizedPosition(value);
}

void SnapRotatingScroll::WrapScrollItems() {
    const int last = itemCount - 1;
    // With five items, reaching slot 4 carries the item of slot 0 to the end, and the one in view
    // is then in slot 3.
    if (GoesRound() && currentIndex <= 0) {
        CarryOver(last, 0);
    } else if (GoesRound() && currentIndex >= last) {
        CarryOver(0, last);
    }
    ReportPage();
    _scroll->SetEnabled(true);
    isTweening = false;
    isDraging = false;
}

// Every other item shifts by a slot, and the content the opposite way, so nothing is seen to move.
void SnapRotatingScroll::CarryOver(int fromSlot, int toSlot) {
    const int shift = toSlot == 0 ? 1 : -1;
    _contentRect->Child(fromSlot).SetSiblingIndex(toSlot);
    _contentRect->Require<RowLayout>().Arrange();
    currentIndex += shift;
    _contentRect->SetLocalX(_contentRect->LocalPosition().x - distance * static_cast<float>(shift));
}

void SnapRotatingScroll::ReportPage() {
    if (updatePagination && paginationObject) paginationObject->SendMessage(PAGE_MESSAGE, rotationIndex);
}

bool SnapRotatingScroll::WantsDrag(const Pointer& pointer) const {
    return _scroll && _scroll->WantsDrag(pointer);
}

void SnapRotatingScroll::OnBeginDrag(const Pointer& pointer) {
    if (isDraging || isTweening || itemCount == 0) return;
    if (IsTweening(*_contentRect)) {
        // An automatic advance gives way to the finger, which takes hold of the row anew.
        StopTweens(*_contentRect);
        // currentIndex already names the slot that the stopped move was heading for, so the row is
        // wrapped as if it had arrived.
        WrapScrollItems();
        _scroll->OnBeginDrag(pointer);
    }
    scrollDeltaX = 0;
    // Set after WrapScrollItems, which clears it.
    isDraging = true;
}

void SnapRotatingScroll::OnDrag(const Pointer& pointer) {
    StopTask(&SnapRotatingScroll::AutoScroll);
    if (isDraging && !isTweening) scrollDeltaX += pointer.delta.x;
}

void SnapRotatingScroll::OnEndDrag(const Pointer& /*pointer*/) {
    if (itemCount == 0) return;
    _scroll->velocity = 0;
    if (scrollDeltaX > SWIPE_PIXELS) MoveToPrev();
    if (scrollDeltaX < -SWIPE_PIXELS) MoveToNext();
    // No move has begun if the swipe was too short or there is no further slot, so the row springs
    // back.
    if (!IsTweening(*_contentRect)) MoveBack();
    _scroll->SetEnabled(false);
    scrollDeltaX = 0;
    // Set only now, because MoveBy refuses to start while it is set; WrapScrollItems clears it.
    isTweening = true;
    RestartAutoScroll();
}

void SnapRotatingScroll::RestartAutoScroll() {
    StopTask(&SnapRotatingScroll::AutoScroll);
    StartTask(&SnapRotatingScroll::AutoScroll);
}

Task SnapRotatingScroll::AutoScroll() {
    for (;;) {
        co_await Seconds(autoScrollAfterTime);
        if (isTweening || isDraging) continue;
        // Two items swing between slots 0 and 1. A longer row has been wrapped off its last slot
        // by now and goes on.
        currentIndex < itemCount - 1 ? MoveToNext() : MoveToPrev();
    }
}

}  // namespace quillory
