/// Lines up an object's active children, left to right or top to bottom, and makes the object as long as the
/// line.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/ui/scroll_view.h"

namespace engine {

class RowLayout : public Component {
public:
    /// Children keep their sizes and are centred across the line. `padding` is added at both ends.
    explicit RowLayout(float spacing, float padding = 0, Axis axis = Axis::Horizontal)
        : spacing(spacing), padding(padding), axis(axis) {}

    /// Happens by itself before each frame is drawn; call it to read the result sooner.
    void Arrange();

    void OnEnable() override { Arrange(); }
    void LateUpdate() override;

private:
    float spacing, padding;
    Axis axis;
    std::uint64_t arrangedRevision = 0;
};

}  // namespace engine
