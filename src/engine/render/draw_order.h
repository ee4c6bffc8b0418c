/// The graphics that are on screen, back to front. Drawing walks the list forwards and picking backwards.
#pragma once

#include <compare>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Graphic;

struct Placement {
    /// The lesser is drawn first.
    struct Order {
        int cameraDepth = 0;
        int sortingOrder = 0;
        float nearness = 0;

        auto operator<=>(const Order&) const = default;
    };

    /// What an object hands down to its children.
    struct Inherited {
        Order order;
        /// In the world.
        Rect clip;
        float alpha = 1;
        /// World units to a unit of the root canvas.
        float canvasScale = 1;
        bool blocksRaycasts = true;
    };

    const Graphic* graphic = nullptr;
    Affine toWorld;
    Rect rect;
    Inherited inherited;
};

/// Fills `placements` afresh, reusing its memory, and has the graphics in or near the view prepare.
void PlaceGraphics(std::vector<Placement>& placements);

}  // namespace engine
