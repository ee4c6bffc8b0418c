/*
 * Inverts transforms and uses them for bounds and hit tests, and turns angles into unit vectors. A
 * transform with determinant 0 flattens everything onto a line or a point and has no inverse, so
 * it is handled apart.
 */
#include "engine/geometry.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float Determinant(const Affine& m) {
    return m.x.x * m.y.y - m.y.x * m.x.y;
}

}  // namespace

Affine Affine::Inverse() const {
    const float determinant = Determinant(*this);
    if (determinant == 0) return {};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // Undoes the translation with the part just inverted, so the two lines cannot change places.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up how far both sides reach along each axis. After a quarter turn a 4 by
    // 2 rectangle gets bounds of 2 by 4.
    return Rect::Around(Point(rect.Centre()), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                               std::abs(x.y) * size.x + std::abs(y.y) * size.y});
}

bool Affine::Covers(const Rect& rect, Vec2 point) const {
    // Takes the point back into the rectangle's own space, so a rotated shape is tested exactly
    // and not by its bounds.
    return Determinant(*this) != 0 && rect.Contains(Inverse().Point(point));
}

Vec2 Direction(float degrees) {
    static constexpr std::array<Vec2, 4> QUARTERS{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    const float quarters = std::fmod(degrees, 360.0f) / 90;
    // Quarter turns come from the table because cos and sin would leave tiny errors instead of 0.
    // Adding 4 handles negative angles: -90 gives -1, then index 3, which is {0, -1}.
    if (quarters == std::round(quarters)) return QUARTERS[(static_cast<int>(quarters) + 4) % 4];
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace engine
