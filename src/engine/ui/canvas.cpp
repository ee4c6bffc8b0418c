/*
 * Attaches canvases, canvas groups and clippers to their object's `parts`, where other code finds
 * them without a search, and copies their settings to another object.
 */
#include "engine/ui/canvas.h"

#include <limits>

#include "engine/scene/object.h"
#include "engine/system.h"

namespace engine {

void Canvas::OnAttach() {
    Owner().parts.canvas = this;
    const Object* above = Owner().Parent();
    while (above && !above->parts.canvas) above = above->Parent();
    // Decided once, on attaching, so the object must already be under its parent.
    root = !above;
    SetReferenceHeight(WORLD_HEIGHT);
}

void Canvas::SetReferenceHeight(float height) {
    if (!root) return;
    const float scale = WORLD_HEIGHT / height;
    // Size and scale cancel out, so the root still fills the screen: a height of 768 gives a scale
    // of 2.
    Owner().SetSize(WorldSize() / scale);
    Owner().SetScale(scale);
}

int Canvas::CameraDepth() const {
    // The highest value places a canvas without a camera after all the others.
    return camera ? camera->Depth() : std::numeric_limits<int>::max();
}

void Canvas::CopyTo(Object& copy) const {
    auto& canvas = copy.Add<Canvas>(sortingOrder);
    canvas.camera = camera;
    canvas.overridesSorting = overridesSorting;
    // A root's own height in units is its reference height, so this gives the copy the same scale
    // if it is a root too.
    canvas.SetReferenceHeight(Owner().Size().y);
}

void CanvasGroup::OnAttach() {
    Owner().parts.group = this;
}

void CanvasGroup::CopyTo(Object& copy) const {
    auto& group = copy.Add<CanvasGroup>();
    group.interactable = interactable;
    group.blocksRaycasts = blocksRaycasts;
    group.alpha = alpha;
}

void Clipper::OnAttach() {
    Owner().parts.clipper = this;
}

void Clipper::CopyTo(Object& copy) const {
    copy.Add<Clipper>();
}

}  // namespace engine
