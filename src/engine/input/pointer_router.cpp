/*
 * Finds the graphic under a point and carries pointer events to the handlers at or above it. Down
 * records for each finger what it hit, and BeginDrag, Drag and Up work from that record and not
 * from what lies under the finger later, except that Up looks again to decide on a click. What is
 * kept between events is held in Refs, so an object destroyed in the meantime hears nothing.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>

#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/draw_order.h"
#include "engine/scene/object.h"
#include "engine/system.h"
#include "engine/ui/input_field.h"

namespace engine {
namespace {

template <class Handler>
std::vector<Handler*> HandlersOn(const Object& object) {
    std::vector<Handler*> handlers;
    for (Component* component : object.Components()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->Running()) handlers.push_back(handler);
    }
    return handlers;
}

/// The nearest object at or above `from` whose handlers all pass the test.
template <class Handler, class Test>
Object* NearestWith(Object* from, Test test) {
    for (; from; from = from->Parent()) {
        const std::vector<Handler*> handlers = HandlersOn<Handler>(*from);
        bool passed = false;
        // all_of is true for an empty list, so without the first check the search would stop at an
        // object that has no handlers at all.
        if (!handlers.empty()) Guarded([&] { passed = std::ranges::all_of(handlers, test); });
        if (passed) break;
    }
    return from;
}

template <class Handler>
Object* NearestWith(Object* from) {
    return NearestWith<Handler>(from, [](const Handler*) { return true; });
}

/// A handler that an earlier one has disabled or destroyed hears nothing.
template <class Handler, class... Params, class... Args>
void Tell(const Ref<Object>& object, void (Handler::*hook)(Params...), const Args&... args) {
    if (!object) return;
    for (Handler* handler : HandlersOn<Handler>(*object)) {
        if (dynamic_cast<Component*>(handler)->Running()) Guarded([&] { (handler->*hook)(args...); });
    }
}

}  // namespace

Object* GraphicAt(Vec2 screenPoint) {
    const Vec2 point = ScreenToWorld(screenPoint);
    std::vector<Placement> placements;
    PlaceGraphics(placements);
    // Searched from the back, as later placements lie on top. A graphic that fails one of the
    // tests lets the touch through to those beneath it.
    const auto hit = std::find_if(placements.rbegin(), placements.rend(), [&](const Placement& each) {
        return each.graphic->raycastTarget && each.inherited.blocksRaycasts &&
               each.inherited.clip.Contains(point) && each.toWorld.Covers(each.rect, point);
    });
    return hit == placements.rend() ? nullptr : &hit->graphic->Owner();
}

void PointerRouter::Down(const Pointer& pointer) {
    Object* hit = GraphicAt(pointer.position);
    const Press& press =
        presses[pointer.finger] = {hit, NearestWith<PressHandler>(hit), nullptr, Raycast(pointer.position)};
    InputField* field = InputField::Focused();
    // Pressing anything but the field itself, empty space included, takes its focus away.
    if (field && &field->Owner() != press.pressed.Get()) field->Blur();
    SetHovered(hit);
    Tell(press.pressed, &PressHandler::OnPointerDown, pointer);
}

void PointerRouter::BeginDrag(const Pointer& pointer) {
    Press& press = presses[pointer.finger];
    const auto wantsIt = [&](const DragHandler* handler) { return handler->WantsDrag(pointer); };
    press.dragged = NearestWith<DragHandler>(press.hit.Get(), wantsIt);
    if (!press.dragged) press.dragged = NearestWith<DragHandler>(press.hit.Get());
    // With no drag handler anywhere the press stands, and lifting over the same object still
    // clicks.
    if (!press.dragged) return;
    // Emptying the press here keeps Up from sending a second OnPointerUp or a click.
    Tell(std::exchange(press.pressed, nullptr), &PressHandler::OnPointerUp, pointer);
    Tell(press.dragged, &DragHandler::OnBeginDrag, pointer);
}

void PointerRouter::Drag(const Pointer& pointer) {
    Tell(presses[pointer.finger].dragged, &DragHandler::OnDrag, pointer);
}

void PointerRouter::Up(const Pointer& pointer) {
    const Press press = std::exchange(presses[pointer.finger], {});
    // Settled before the handlers run, since they could change what lies under the finger. A press
    // on a button's label and a release on its edge both lead up to the button, and so click.
    const bool clicked =
        press.pressed && NearestWith<PressHandler>(GraphicAt(pointer.position)) == press.pressed.Get();
    Tell(press.collider, &ColliderHandler::OnColliderReleased, pointer);
    Tell(press.pressed, &PressHandler::OnPointerUp, pointer);
    if (clicked) Tell(press.pressed, &PressHandler::OnPointerClick, pointer);
    Tell(press.dragged, &DragHandler::OnEndDrag, pointer);
    SetHovered(nullptr);
}

void PointerRouter::Hover(Vec2 screenPoint) {
    SetHovered(GraphicAt(screenPoint));
}

void PointerRouter::SetHovered(Object* hit) {
    std::vector<Ref<Object>> now;
    for (Object* each = NearestWith<HoverHandler>(hit); each;
         each = NearestWith<HoverHandler>(each->Parent())) {
        now.emplace_back(each);
    }
    // The new list is in place before anyone is told. When the pointer goes from one child to
    // another in a panel that listens too, the first hears the exit, the second the enter, and the
    // panel nothing.
    const std::vector<Ref<Object>> before = std::exchange(hovered, now);
    for (const Ref<Object>& each : before) {
        if (std::ranges::count(now, each) == 0) Tell(each, &HoverHandler::OnPointerExit);
    }
    for (const Ref<Object>& each : now) {
        if (std::ranges::count(before, each) == 0) Tell(each, &HoverHandler::OnPointerEnter);
    }
}

bool PointerRouter::Wheel(Vec2 screenPoint, float notches) {
    Object* hit = GraphicAt(screenPoint);
    // The whole chain of parents is asked once with false before it is asked with true, so an
    // outer handler that accepts the first time wins over an inner one that accepts only the
    // second.
    for (const bool alongRows : {false, true}) {
        const auto wantsIt = [&](const WheelHandler* handler) { return handler->WantsWheel(alongRows); };
        if (Object* list = NearestWith<WheelHandler>(hit, wantsIt)) {
            Tell(list, &WheelHandler::OnWheel, notches);
            return true;
        }
    }
    return false;
}

}  // namespace engine
