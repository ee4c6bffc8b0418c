/// The components that act on everything below their object: canvases, canvas groups and clippers.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/looks_changed.h"
#include "engine/scene/component.h"

namespace engine {

/// Graphics are drawn by camera depth, then by sorting order, then in hierarchy order.
///
/// A canvas with no canvas above it is a root: it makes its object as large as the screen. One further down
/// matters only when it overrides the sorting order: it may then have a camera of its own, and among such
/// canvases of one order the deeper are drawn first.
class Canvas : public Component {
public:
    explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

    bool IsRoot() const { return root; }
    /// Scales a root so that the screen is this many of its units high; WORLD_HEIGHT unless set.
    void SetReferenceHeight(float height);
    /// A root without a camera is drawn over all that have one.
    void SetCamera(Ref<Camera> newCamera) { Change(camera, std::move(newCamera)); }
    bool HasCamera() const { return static_cast<bool>(camera); }
    int CameraDepth() const;

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { Change(sortingOrder, order); }
    bool OverridesSorting() const { return overridesSorting; }
    void SetOverrideSorting(bool on) { Change(overridesSorting, on); }

    void OnAttach() override;
    void CopyTo(Object& copy) const override;

private:
    Ref<Camera> camera;
    int sortingOrder;
    bool overridesSorting = false;
    bool root = false;
};

/// Fades, or takes out of play, everything on and below its object.
class CanvasGroup : public Component {
public:
    /// Off, controls ignore touches but still stop them.
    bool interactable = true;
    /// Off, touches pass through.
    bool blocksRaycasts = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { Change(alpha, Clamp01(value)); }

    void OnAttach() override;
    void CopyTo(Object& copy) const override;

private:
    float alpha = 1;
};

/// Cuts off its object's children at the object's upright bounds. While those are off screen the children
/// cost nothing to draw or to pick.
class Clipper : public Component {
public:
    void OnAttach() override;
    void CopyTo(Object& copy) const override;
};

}  // namespace engine
