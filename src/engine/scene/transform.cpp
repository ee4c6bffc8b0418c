/*
 * Works out where a rectangle lies from its anchors, pivot, offset and size delta, and changes
 * these so that it lands where it is wanted. Place and the Stretch functions turn a layout into
 * those fields, and PoseWithin adds up the chain of outer transforms. Changes to the fields of
 * placement go through Move, which also tells the outer transform.
 */
#include "engine/scene/transform.h"

#include "engine/system.h"

namespace engine {

void Transform::Place(Vec2 place, Vec2 offset, Vec2 size) {
    SetAnchors(place, place);
    SetPivot(place);
    SetAnchoredPosition(offset);
    Move(sizeDelta, size);
}

void Transform::Stretch(Insets insets) {
    Span(anchor::BOTTOM_LEFT, anchor::TOP_RIGHT, anchor::CENTRE, {0, 0}, insets);
}

void Transform::StretchAcross(float place, float height, Insets insets) {
    // Span takes the insets off the extent, so they are added here first: a height of 40 with a
    // top inset of 5 passes 45 and ends at 40. The inset then only shifts the strip.
    Span({0, place}, {1, place}, {0.5f, place}, {0, height + insets.top + insets.bottom}, insets);
}

void Transform::StretchDown(float place, float width, Insets insets) {
    Span({place, 0}, {place, 1}, {place, 0.5f}, {width + insets.left + insets.right, 0}, insets);
}

void Transform::Span(Vec2 min, Vec2 max, Vec2 newPivot, Vec2 extent, Insets insets) {
    const Vec2 low{insets.left, insets.bottom};
    const Vec2 high{insets.right, insets.top};
    SetAnchors(min, max);
    SetPivot(newPivot);
    // Reads the pivot just set. With insets of 10 left and 20 right and a pivot of 0.5, x becomes
    // 5 - 10 = -5 and the width delta -30. In a parent 100 wide that spans 10 to 80.
    SetAnchoredPosition(low * (1.0f - pivot) - high * pivot);
    Move(sizeDelta, extent - low - high);
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Move(anchorMin, min);
    Move(anchorMax, max);
}

void Transform::SetRotation(float degrees) {
    if (Move(rotation, degrees)) heading = Direction(degrees);
}

Rect Transform::ScreenRect() const {
    return (WorldToScreen() * LocalToWorld()).Bounds(LocalRect());
}

struct Transform::Pose {
    Affine matrix;
    Vec2 scale{1};
    float rotation = 0, z = 0;
};

Transform::Pose Transform::PoseWithin(const Transform* ancestor) const {
    // A null ancestor is never met, so the walk then goes to the top.
    if (this == ancestor) return {};
    const Pose above = outer ? outer->PoseWithin(ancestor) : Pose{};
    return {above.matrix * ToParent(ParentRect()), above.scale * scale, above.rotation + rotation,
            above.z + z};
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (outer && outer->IsWithin(ancestor));
}

void Transform::Rehang(const Transform& newOuter, bool keepPlace) {
    LooksChanged();
    if (!keepPlace) {
        outer = &newOuter;
        return;
    }
    // Going up only as far as the nearest shared ancestor keeps whole numbers whole under a zoomed view.
    const Transform* shared = outer;
    while (shared && !newOuter.IsWithin(*shared)) shared = shared->outer;
    // Both poses and the size are taken before `outer` changes, since they are worked out through
    // it. The setters below need the new one.
    const Pose mine = PoseWithin(shared);
    const Pose parent = newOuter.PoseWithin(shared);
    const Vec2 size = Size();

    outer = &newOuter;
    SetSize(size);
    SetLocalPosition(parent.matrix.Inverse().Point(mine.matrix.origin));
    SetRotation(mine.rotation - parent.rotation);
    // A parent flattened to 0 on an axis cannot be divided out, so the own scale is kept.
    if (parent.scale.x != 0 && parent.scale.y != 0) SetScale(mine.scale / parent.scale);
    z = mine.z - parent.z;
}

void Transform::CopyPlacement(const Transform& original) {
    const Transform* parent = outer;
    *this = original;
    // The assignment copies the original's parent too, so the own one is put back.
    outer = parent;
}

}  // namespace engine
