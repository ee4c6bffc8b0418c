/// Points, rectangles and transforms. Everywhere in the engine y runs upwards and angles are degrees
/// anticlockwise.
#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped, and exact at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Grown(float by) const { return {min - by, max + by}; }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float by) { return {by, by, by, by}; }
};

/// Places in a rectangle, for anchors, pivots and text alignment.
namespace anchor {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTRE{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
}  // namespace anchor

/// Where the two unit vectors and the origin of one space lie in another.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
    }

    /// A transform that flattens everything has no inverse and gives the identity.
    Affine Inverse() const;
    /// The smallest upright rectangle round the transformed one.
    Rect Bounds(const Rect& rect) const;
    /// Whether `point`, in the outer space, lies in the transformed rectangle.
    bool Covers(const Rect& rect, Vec2 point) const;

    bool operator==(const Affine&) const = default;
};

/// The unit vector at an angle; exact for quarter turns, so that turned things still meet edge to edge.
Vec2 Direction(float degrees);

}  // namespace engine
