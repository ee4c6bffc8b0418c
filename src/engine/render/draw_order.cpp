#include "engine/render/draw_order.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

/// How far a graphic may draw outside its rectangle, in world units: enough for a shadow.
constexpr float OVERHANG = 32;
/// Graphics this far out of view get ready to be drawn: several frames of a brisk fling.
constexpr float LOOK_AHEAD = 512;
/// How many children ahead of the one being placed are fetched.
constexpr int PREFETCH_AHEAD = 8;

template <class T>
const T* IfEnabled(const Ref<T>& part) {
    const T* component = part.Get();
    return component && component->Enabled() ? component : nullptr;
}

void ApplyCanvas(const Canvas& canvas, Placement& placement) {
    Placement::Inherited& inherited = placement.inherited;
    if (canvas.IsRoot()) {
        inherited.order = {canvas.CameraDepth(), canvas.SortingOrder()};
        inherited.canvasScale = canvas.Owner().Scale().y;
    } else if (canvas.OverridesSorting()) {
        inherited.order = {canvas.HasCamera() ? canvas.CameraDepth() : inherited.order.cameraDepth,
                           canvas.SortingOrder(), -canvas.Owner().WorldZ()};
    }
}

/// `outerReach` is the clip as it would be if everything that clips were larger by the look-ahead.
void PlaceChildren(const Object& parent, const Placement& outer, const Rect& outerReach,
                   std::vector<Placement>& placements) {
    // The tray's hundreds of cells out of view stay out of it, unread, while nothing moves among them.
    const bool asBefore = parent.SeenAsBefore({outer.toWorld, outer.rect, outerReach});
    const auto passedOver = [&](int i) { return asBefore && parent.ChildOutOfReach(i); };
    for (int i = 0, count = parent.ChildCount(); i < count; ++i) {
        // A board keeps hundreds of pieces hidden in their groups while they wait in the tray, and most of
        // its layers are empty.
        if (!parent.ChildMayDraw(i) || passedOver(i)) {
            // What is known of a child that was not looked at holds no longer once something has moved.
            if (!asBefore) parent.NoteChildOutOfReach(i, false);
            continue;
        }
        if (i + PREFETCH_AHEAD < count && !passedOver(i + PREFETCH_AHEAD))
            parent.PrefetchChild(i + PREFETCH_AHEAD);
        const Object& object = parent.Child(i);
        const Affine toWorld = outer.toWorld * object.ToParent(outer.rect);
        const Rect rect = object.RectWithin(outer.rect);
        const Rect bounds = toWorld.Bounds(rect);
        const Rect drawn = bounds.Grown(OVERHANG);
        // The reach holds the clip grown by more than the overhang, so a graphic out of it is neither drawn
        // nor made ready, and it is not asked for.
        const bool inReach = drawn.Overlaps(outerReach);
        const Graphic* graphic = inReach ? IfEnabled(object.parts.graphic) : nullptr;
        const bool holds = object.HasActiveChildren();
        parent.NoteChildOutOfReach(i, !inReach && !holds);
        if (!graphic && !holds) continue;

        Placement placement{graphic, toWorld, rect, outer.inherited};
        Placement::Inherited& inherited = placement.inherited;
        if (const Canvas* canvas = IfEnabled(object.parts.canvas)) ApplyCanvas(*canvas, placement);
        if (const CanvasGroup* group = IfEnabled(object.parts.group)) {
            inherited.alpha *= group->Alpha();
            inherited.blocksRaycasts &= group->blocksRaycasts;
        }
        Rect reach = outerReach;
        // By what it may draw, so that one shrunk to nothing, which is about to grow, gets ready too.
        if (graphic && drawn.Overlaps(reach))
            graphic->Prepare(rect.Size() * inherited.canvasScale * DisplayPixelsPerUnit());
        if (graphic && drawn.Overlaps(inherited.clip)) {
            placements.push_back(placement);
        }
        if (IfEnabled(object.parts.clipper)) {
            inherited.clip = inherited.clip.Intersection(bounds);
            reach = reach.Intersection(bounds.Grown(LOOK_AHEAD));
        }
        if (!reach.Empty()) PlaceChildren(object, placement, reach, placements);
    }
}

}  // namespace

void PlaceGraphics(std::vector<Placement>& placements) {
    placements.clear();
    const Placement screen{.inherited = {.clip = Rect::Around({0, 0}, WorldSize())}};
    const Rect reach = screen.inherited.clip.Grown(LOOK_AHEAD);
    for (const auto& root : World::Get().scenes.Roots()) PlaceChildren(*root, screen, reach, placements);

    const auto order = [](const Placement& each) { return each.inherited.order; };
    if (!std::ranges::is_sorted(placements, {}, order)) std::ranges::stable_sort(placements, {}, order);
}

}  // namespace engine
