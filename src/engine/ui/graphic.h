/// Whatever is drawn in an object's rectangle, and the drop shadow that it may cast. An object has at most
/// one graphic.
#pragma once

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/render/looks_changed.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

class Graphic : public Component {
public:
    /// Touches stop here, however transparent it is, and go to the nearest handler on or above the object.
    bool raycastTarget = false;

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { Change(color, newColor); }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// It is in view or near it, and may get ready to be drawn. `laidOut` is its rectangle's size in display
    /// pixels, whatever scale an animation gives it or its parents.
    virtual void Prepare([[maybe_unused]] Vec2 laidOut) const {}
    virtual void Draw(Painter& painter, const Rect& rect) const = 0;

    void OnAttach() override;

protected:
    explicit Graphic(Color color) : color(color) {}

private:
    Color color;
};

/// Draws the object's graphic once more beneath it, tinted and shifted in the object's own space.
class Shadow : public Component {
public:
    Shadow(Vec2 distance, Color color) : color(color), distance(distance) {}

    const Color color;

    Vec2 Distance() const { return distance; }
    void SetDistance(Vec2 newDistance) { Change(distance, newDistance); }

    void OnAttach() override;
    void CopyTo(Object& copy) const override;

private:
    Vec2 distance;
};

}  // namespace engine
