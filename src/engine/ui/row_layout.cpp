/*
 * Places active children one after another from the left or top and then sizes the owner to fit
 * them. LateUpdate repeats this when the looks revision has moved on since the last time.
 */
#include "engine/ui/row_layout.h"

#include "engine/scene/object.h"

namespace engine {

void RowLayout::Arrange() {
    const bool horizontal = axis == Axis::Horizontal;
    const Vec2 start = horizontal ? anchor::LEFT : anchor::TOP;
    const Vec2 forwards = horizontal ? Vec2{1, 0} : Vec2{0, -1};
    // One spacing short, so the first child lands at the padding. With spacing 10, padding 5 and
    // children 100 and 50 long, they start at 5 and 115 and the owner becomes 170 long.
    float length = padding - spacing;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Object& child = Owner().Child(i);
        if (!child.ActiveSelf()) continue;
        const Vec2 size = child.Size();
        child.SetAnchors(start, start);
        // The size was read before the anchors changed and is set again here, so the child keeps
        // it.
        child.SetSize(size);
        child.SetAnchoredPosition(forwards * (length + spacing) + (child.Pivot() - start) * size);
        length += spacing + (horizontal ? size.x : size.y);
    }
    // With no active child the length is still below the padding; this makes it twice the padding.
    length = std::max(length, padding) + padding;
    horizontal ? Owner().SetWidth(length) : Owner().SetHeight(length);
    // Read last, so that a revision reached while arranging does not bring on another round.
    arrangedRevision = looksRevision;
}

void RowLayout::LateUpdate() {
    if (arrangedRevision != looksRevision) Arrange();
}

}  // namespace engine
