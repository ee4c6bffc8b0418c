/// Turns a horizontal scroll view of equally spaced items into an endless carousel that shows one at a time.
/// Fewer than three items cannot go round, so those are paged to and fro.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"

namespace engine {
class ScrollView;
}

namespace quillory {

class SnapRotatingScroll : public Component, public DragHandler {
public:
    /// Sent to `paginationObject` with the page shown. The first page is 1, and the last is 0.
    static constexpr const char* PAGE_MESSAGE = "UpdatePagination";

    bool autoScroll = false;
    /// In seconds.
    int autoScrollAfterTime = 5;
    bool updatePagination = false;
    Ref<Object> paginationObject;
    /// From 1 to the last slot but one, so that there is an item on either side.
    int startIndex = 1;

    /// Once the items exist. The content must have a RowLayout.
    void Init();
    void MoveToNext();
    void MoveToPrev();
    void MoveBack();

    bool WantsDrag(const Pointer& pointer) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnDisable() override { StopTask(&SnapRotatingScroll::AutoScroll); }

private:
    bool GoesRound() const { return itemCount >= 3; }
    float PositionOf(int slot) const;
    void MoveBy(int slots);
    void UpdateNormalizedValue(float value);
    void WrapScrollItems();
    void CarryOver(int fromSlot, int toSlot);
    void ReportPage();
    void RestartAutoScroll();
    Task AutoScroll();

    Ref<ScrollView> _scroll;
    Ref<Object> _contentRect;
    int itemCount = 0;
    /// Between two neighbouring items.
    float distance = 0;
    /// The slot in view, and the page that it holds.
    int currentIndex = 0, rotationIndex = 0;
    /// In screen pixels.
    float scrollDeltaX = 0;
    /// Only a move that a finger started sets this.
    bool isTweening = false;
    bool isDraging = false;
};

}  // namespace quillory
