/// A picture or a plain colour in an object's rectangle.
#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// How a picture meets a rectangle of another shape.
enum class Fit {
    Stretch,
    /// Whole, with space left at two sides.
    Contain,
    /// Filling, with two sides cut off.
    Cover,
    /// Repeated at its own size.
    Tile,
};

class Image : public Graphic {
public:
    /// A plain colour, for as long as it has no texture.
    explicit Image(Color color) : Graphic(color), plain(true) {}
    /// A picture; without a texture it shows nothing.
    explicit Image(TexturePtr texture = nullptr, Color color = WHITE)
        : Graphic(color), texture(std::move(texture)) {}

    const TexturePtr& GetTexture() const { return texture; }
    void SetTexture(TexturePtr newTexture) { Change(texture, std::move(newTexture)); }
    /// Makes the object one unit a pixel of the texture.
    void SetNativeSize();

    void SetFit(Fit newFit) { Change(fit, newFit); }
    /// Nine-slice: the texture's outer `pixels` are drawn `units` wide and only the middle stretches.
    void SetBorder(float pixels, float units);
    /// Brightens the picture by this fraction of itself, from 0 to 1.
    float Glow() const { return glow; }
    void SetGlow(float amount) { Change(glow, amount); }

    /// The size of its rectangle in display pixels, whatever scale an animation gives it or its parents:
    /// the largest at which it is laid out to show a picture.
    Vec2 PlaceSize() const;

    void Prepare(Vec2 laidOut) const override;
    void Draw(Painter& painter, const Rect& rect) const override;
    void CopyTo(Object& copy) const override;

private:
    void DrawPart(Painter& painter, const Rect& rect, const Rect& source = {{0, 0}, {1, 1}}) const;
    void DrawSliced(Painter& painter, const Rect& rect) const;
    void DrawTiled(Painter& painter, const Rect& rect) const;

    TexturePtr texture;
    Fit fit = Fit::Stretch;
    float borderPixels = 0, borderUnits = 0;
    float glow = 0;
    bool plain = false;
};

}  // namespace engine
