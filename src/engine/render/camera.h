/// Every camera sees the whole world alike; its depth says when its canvases are drawn.
#pragma once

#include "engine/render/looks_changed.h"
#include "engine/scene/component.h"

namespace engine {

class Camera : public Component {
public:
    explicit Camera(int depth = 0) : depth(depth) {}

    /// A higher depth draws later, over a lower one.
    int Depth() const { return depth; }
    void SetDepth(int newDepth) { Change(depth, newDepth); }

private:
    int depth;
};

}  // namespace engine
