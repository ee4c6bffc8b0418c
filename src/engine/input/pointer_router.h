/// Takes each finger to the handlers of the objects under it.
#pragma once

#include <map>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/ref.h"

namespace engine {

class Object;

class PointerRouter {
public:
    void Down(const Pointer& pointer);
    void BeginDrag(const Pointer& pointer);
    void Drag(const Pointer& pointer);
    void Up(const Pointer& pointer);
    void Hover(Vec2 screenPoint);
    /// Answers whether a list took it.
    static bool Wheel(Vec2 screenPoint, float notches);

private:
    struct Press {
        Ref<Object> hit, pressed, dragged, collider;
    };

    void SetHovered(Object* hit);

    std::map<int, Press> presses;
    std::vector<Ref<Object>> hovered;
};

}  // namespace engine
