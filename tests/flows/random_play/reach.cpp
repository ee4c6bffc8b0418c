/*
 * Works out what a finger could tap or drag right now, and where. The placed graphics are filtered
 * and put front first, each is traced up its parents to an object with a wanted handler, and that
 * object is kept if the frontmost graphic at the tested point lies within it.
 */
#include "flows/random_play/reach.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/render/draw_order.h"
#include "engine/ui/graphic.h"

namespace support {

using namespace engine;

namespace {

/// The graphics that stop a touch, from the front.
std::vector<Placement> Touchable() {
    std::vector<Placement> placements;
    PlaceGraphics(placements);
    std::erase_if(placements, [](const Placement& each) {
        return !each.graphic->raycastTarget || !each.inherited.blocksRaycasts;
    });
    // The search for a covering graphic takes the first match as the frontmost, so it relies on
    // this order.
    std::ranges::reverse(placements);
    return placements;
}

template <class... Handlers>
Object* TakerOf(const Placement& placement) {
    Object* object = &placement.graphic->Owner();
    while (object && !(object->Get<Handlers>() || ...)) object = object->Parent();
    return object;
}

template <class... Handlers>
std::vector<Target> Targets() {
    const std::vector<Placement> placements = Touchable();
    std::vector<Target> targets;
    for (const Placement& each : placements) {
        Object* taker = TakerOf<Handlers...>(each);
        // An object is listed once, but one covered graphic does not rule it out: its other
        // graphics are still tried.
        if (!taker || std::ranges::count(targets, taker, &Target::object) > 0) continue;
        const Vec2 middle = each.toWorld.Point(each.rect.Centre());
        const auto front = std::ranges::find_if(placements, [&](const Placement& other) {
            return other.inherited.clip.Contains(middle) && other.toWorld.Covers(other.rect, middle);
        });
        if (front == placements.end() || !front->graphic->Owner().IsWithin(*taker)) continue;
        const Vec2 point = WorldToScreen(middle);
        // The driver counts y from the opposite edge: on a screen 1000 high, y 900 becomes 100.
        targets.push_back({taker, {point.x, ScreenSize().y - point.y}});
    }
    return targets;
}

}  // namespace

std::vector<Target> TappableTargets() {
    return Targets<PressHandler, ColliderHandler>();
}

std::vector<Target> DraggableTargets() {
    return Targets<DragHandler>();
}

}  // namespace support
