/*
 * Turns a picture or a plain colour into quads for the painter. Draw picks one path: a border
 * comes before the fit, and the fit then decides between one quad and a grid of tiles. All paths
 * end in DrawPart, which pairs a target rectangle with a source rectangle in fractions of the
 * texture.
 */
#include "engine/ui/image.h"

#include <array>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/scene/object.h"
#include "engine/system.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// A tiny texture, such as the blank one, must not turn into a million quads.
constexpr float SMALLEST_TILE = 64;

/// The four lines that cut a rectangle into nine.
std::array<Vec2, 4> Cuts(const Rect& rect, Vec2 border) {
    return {rect.min, rect.min + border, rect.max - border, rect.max};
}

}  // namespace

void Image::SetNativeSize() {
    if (texture) Owner().SetSize(texture->Size());
}

void Image::SetBorder(float pixels, float units) {
    Change(borderPixels, pixels);
    Change(borderUnits, units);
}

// Climbs to the root canvas and takes its scale alone, so the scales of objects on the way do not
// count. With no root canvas above, the scale stays 1.
Vec2 Image::PlaceSize() const {
    float canvasScale = 1;
    for (const Object* each = &Owner(); each; each = each->Parent()) {
        if (const Canvas* canvas = each->Get<Canvas>(); canvas && canvas->IsRoot()) {
            canvasScale = canvas->Owner().Scale().y;
            break;
        }
    }
    return Owner().Size() * canvasScale * DisplayPixelsPerUnit();
}

void Image::Prepare(Vec2 laidOut) const {
    if (texture) texture->Prepare(laidOut);
}

void Image::Draw(Painter& painter, const Rect& rect) const {
    if (rect.Empty() || Alpha() <= 0 || (!texture && !plain) || (texture && !texture->IsReadyToPaint()))
        return;
    if (texture && borderPixels > 0) return DrawSliced(painter, rect);
    if (!texture || fit == Fit::Stretch) return DrawPart(painter, rect);
    if (fit == Fit::Tile) return DrawTiled(painter, rect);

    // For a 100 by 100 texture in a 200 by 100 rectangle the scales are 2 and 1. Contain takes the
    // smaller and draws 100 by 100 in the middle; Cover fills the rectangle from a source of 1 by
    // 0.5, the middle half of the texture's height.
    const Vec2 scales = rect.Size() / texture->Size();
    if (fit == Fit::Contain) {
        DrawPart(painter, Rect::Around(rect.Centre(), texture->Size() * std::min(scales.x, scales.y)));
    } else {
        DrawPart(painter, rect, Rect::Around(anchor::CENTRE, scales / std::max(scales.x, scales.y)));
    }
}

void Image::DrawPart(Painter& painter, const Rect& rect, const Rect& source) const {
    painter.Draw(
        {.texture = texture.get(), .rect = rect, .source = source, .color = GetColor(), .glow = glow});
}

void Image::DrawSliced(Painter& painter, const Rect& rect) const {
    // Opposite borders may meet but not overlap: a border of 30 units in a rectangle 40 wide
    // becomes 20.
    const float border = std::min({borderUnits, rect.Size().x / 2, rect.Size().y / 2});
    const auto to = Cuts(rect, Vec2(border));
    // The same cuts in texture fractions: 16 pixels of a 64 pixel texture cut it at 0, 0.25, 0.75
    // and 1.
    const auto from = Cuts({{0, 0}, {1, 1}}, borderPixels / texture->Size());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            DrawPart(painter, {{to[column].x, to[row].y}, {to[column + 1].x, to[row + 1].y}},
                     {{from[column].x, from[row].y}, {from[column + 1].x, from[row + 1].y}});
        }
    }
}

void Image::DrawTiled(Painter& painter, const Rect& rect) const {
    const Vec2 tile = glm::max(texture->Size(), SMALLEST_TILE);
    // Rounded up, so the last row and column may stick out and are clipped below. A width of 150
    // with tiles of 64 takes three columns, the last 22 wide and showing 22/64 of the texture, so
    // that it is cut and not squeezed.
    const glm::ivec2 count = glm::ceil(rect.Size() / tile);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = rect.min + tile * Vec2{column, row};
            const Rect part = Rect{corner, corner + tile}.Intersection(rect);
            DrawPart(painter, part, {{0, 0}, part.Size() / tile});
        }
    }
}

void Image::CopyTo(Object& copy) const {
    auto& image = copy.Add<Image>(texture, GetColor());
    image.raycastTarget = raycastTarget;
    image.fit = fit;
    // The constructor that takes a texture leaves this false, and a copied plain colour would then
    // draw nothing.
    image.plain = plain;
    image.SetBorder(borderPixels, borderUnits);
}

}  // namespace engine
