/*
 * Turns a placement into a function that can be handed on and run later on the object it is for.
 * Group is where that happens.
 */
#include "scenes/kit/spot.h"

namespace quillory::kit {

Spot At(Vec2 place, Vec2 offset, Vec2 size) {
    // Captured by value, since the spot outlives this call's arguments.
    return [=](Object& object) { object.Place(place, offset, size); };
}

Spot Centred(Vec2 size, Vec2 offset) {
    return At(anchor::CENTRE, offset, size);
}

Spot Whole(Insets insets) {
    return [=](Object& object) { object.Stretch(insets); };
}

Spot Top(float height, Insets insets) {
    // 1 stands for the top or right edge, 0 for the bottom or left.
    return [=](Object& object) { object.StretchAcross(1, height, insets); };
}

Spot Bottom(float height, Insets insets) {
    return [=](Object& object) { object.StretchAcross(0, height, insets); };
}

Spot Left(float width, Insets insets) {
    return [=](Object& object) { object.StretchDown(0, width, insets); };
}

Spot Right(float width, Insets insets) {
    return [=](Object& object) { object.StretchDown(1, width, insets); };
}

Object& Group(Object& parent, std::string name, const Spot& spot) {
    Object& object = parent.AddChild(std::move(name));
    // Runs once the object has its parent, which the placement is measured from.
    spot(object);
    return object;
}

}  // namespace quillory::kit
