/// Boxes that rays find, apart from what is drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class BoxCollider : public Component {
public:
    explicit BoxCollider(std::optional<Vec2> size = std::nullopt) : size(size) {}

    /// About the middle of the object's rectangle; without a size it is that rectangle.
    std::optional<Vec2> size;

    void OnAttach() override;
    void CopyTo(Object& copy) const override;
};

/// One bit for each of the objects' layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// The active objects with an enabled collider under a screen point, nearest first. At equal depth the later
/// in the hierarchy is the nearer.
std::vector<Object*> RaycastAll(Vec2 screenPoint, LayerMask layers = ALL_LAYERS);
/// The nearest of them, or null.
Object* Raycast(Vec2 screenPoint, LayerMask layers = ALL_LAYERS);

}  // namespace engine
