/// Where an object lies in its parent: a rectangle held by two anchors, and a pivot to turn and scale about.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/geometry.h"
#include "engine/render/looks_changed.h"

namespace engine {

class Transform {
public:
    /// Anchors and pivot at one place of the parent, `offset` away from it.
    void Place(Vec2 place, Vec2 offset, Vec2 size);
    /// Fills the parent, less the insets.
    void Stretch(Insets insets = {});
    /// The parent's whole width at its top (1), middle or bottom (0); or its whole height at one side.
    void StretchAcross(float place, float height, Insets insets = {});
    void StretchDown(float place, float width, Insets insets = {});

    /// Fractions of the parent's rectangle. The anchored position and the size delta keep their values.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 fraction) { Move(pivot, fraction); }

    /// The pivot, measured from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Move(anchoredPosition, position); }
    /// The pivot, measured from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint(ParentRect()) + anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint(ParentRect())); }
    void SetLocalX(float x) { SetLocalPosition({x, LocalPosition().y}); }
    void SetLocalY(float y) { SetLocalPosition({LocalPosition().x, y}); }
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position) { SetLocalPosition(ParentToWorld().Inverse().Point(position)); }

    /// Depth orders the hits of a ray, and canvases that override their sorting: smaller is nearer. It adds
    /// up along the hierarchy.
    float Z() const { return z; }
    void SetZ(float depth) { Change(z, depth); }
    float WorldZ() const { return outer ? outer->WorldZ() + z : z; }

    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 factors) { Move(scale, factors); }
    void SetScale(float factor) { SetScale(Vec2(factor)); }
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);

    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size) { Move(sizeDelta, size - AnchorSpan(ParentRect())); }
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    /// The rectangle about the pivot, before scale and rotation.
    Rect LocalRect() const { return RectWithin(anchorMin == anchorMax ? Rect{} : ParentRect()); }
    /// Upright bounds in screen pixels.
    Rect ScreenRect() const;
    Affine LocalToWorld() const { return ParentToWorld() * ToParent(ParentRect()); }
    Affine ParentToWorld() const { return outer ? outer->LocalToWorld() : Affine{}; }

    /// Whether this is `ancestor` or lies anywhere below it.
    bool IsWithin(const Transform& ancestor) const;

    /// For walks from the top, which already know the parent's rectangle.
    Rect RectWithin(const Rect& parentRect) const {
        const Vec2 size = AnchorSpan(parentRect) + sizeDelta;
        return {-size * pivot, size * (1.0f - pivot)};
    }
    Affine ToParent(const Rect& parentRect) const {
        return {heading * scale.x, Vec2{-heading.y, heading.x} * scale.y,
                AnchorPoint(parentRect) + anchoredPosition};
    }

    /// Whether a transform hung on this one has changed where it lies since the walk that draws last looked;
    /// the walk clears it.
    bool TakeInnerMoved() const { return std::exchange(innerMoved, false); }

protected:
    /// With `keepPlace` it stays as it looks on screen; without, its own values stay.
    void Rehang(const Transform& newOuter, bool keepPlace);
    void CopyPlacement(const Transform& original);
    void NoteInnerMoved() const { innerMoved = true; }

private:
    struct Pose;

    Pose PoseWithin(const Transform* ancestor) const;
    Rect ParentRect() const { return outer ? outer->LocalRect() : Rect{}; }
    Vec2 AnchorPoint(const Rect& parentRect) const {
        return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot);
    }
    Vec2 AnchorSpan(const Rect& parentRect) const { return parentRect.Size() * (anchorMax - anchorMin); }
    /// Sets a field that decides where this transform lies, and tells the one it hangs on.
    template <class T>
    bool Move(T& field, std::type_identity_t<T> value) {
        if (!Change(field, value)) return false;
        if (outer) outer->NoteInnerMoved();
        return true;
    }
    void Span(Vec2 min, Vec2 max, Vec2 newPivot, Vec2 extent, Insets insets);

    const Transform* outer = nullptr;
    Vec2 anchorMin = anchor::CENTRE, anchorMax = anchor::CENTRE, pivot = anchor::CENTRE;
    Vec2 anchoredPosition{0}, sizeDelta{0}, scale{1};
    /// The direction of the x axis; it follows `rotation`.
    Vec2 heading{1, 0};
    float rotation = 0;
    float z = 0;
    mutable bool innerMoved = true;
};

}  // namespace engine
