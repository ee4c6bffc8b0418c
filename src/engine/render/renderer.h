/// Turns the scenes into a flat list of quads, and has the display repaint what differs from the last one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_order.h"
#include "platform/display.h"

namespace engine {

class Renderer {
public:
    explicit Renderer(platform::Display& display) : display(display) {}

    /// Everything before painting. Answers whether there is anything to paint.
    bool Compose();
    /// Must follow a Compose that answered true, before the scenes change.
    void Paint() { display.Paint(quads, changed); }

    std::span<const platform::Quad> Quads() const { return quads; }
    std::span<const platform::Area> Changed() const { return changed; }

private:
    platform::Display& display;
    std::vector<Placement> placements;
    std::vector<platform::Quad> quads, lastQuads;
    std::vector<platform::Area> changed;
    /// 0 until the first picture.
    std::uint64_t composedRevision = 0;
};

}  // namespace engine
