/*
 * Turns placed graphics into textured or plain quads in display pixels, appended to a list that
 * the caller owns. Paint sets the transform, clip, tint and scale for one graphic and hands it the
 * painter; Draw reads that state for each patch, so it belongs inside a Paint.
 */
#include "engine/render/painter.h"

#include <cmath>

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/system.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

platform::Point ToPoint(Vec2 v) {
    return {v.x, v.y};
}

platform::Area WholePixels(const Rect& rect) {
    const glm::ivec2 min = glm::round(rect.min);
    const glm::ivec2 max = glm::round(rect.max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Affine TurnAbout(Vec2 centre, float degrees) {
    const Vec2 heading = Direction(degrees);
    Affine turn{heading, {-heading.y, heading.x}};
    turn.origin = centre - turn.Vector(centre);
    return turn;
}

void SnapIfUnscaled(platform::Quad& quad) {
    const float width = quad.sourceMax.x - quad.sourceMin.x;
    const float height = quad.sourceMax.y - quad.sourceMin.y;
    // A source 20 wide that lands 20.6 wide is drawn at exactly 20, from a whole pixel. At 21.5 it
    // counts as scaled and stays.
    if (quad.across.y != 0 || std::abs(quad.across.x - width) > 1 || std::abs(quad.down.y - height) > 1)
        return;
    quad.origin = {std::round(quad.origin.x), std::round(quad.origin.y)};
    quad.across = {width, 0};
    quad.down = {0, height};
}

}  // namespace

Painter::Painter(std::vector<platform::Quad>& quads, Vec2 displaySize) : quads(quads) {
    const Vec2 scale = displaySize / WorldSize();
    // The world has its middle at the origin and y upwards, the display its corner and y
    // downwards: hence the negated scale and the shift by half.
    worldToDisplay = {{scale.x, 0}, {0, -scale.y}, displaySize / 2.0f};
}

void Painter::Paint(const Placement& placement) {
    const Placement::Inherited& inherited = placement.inherited;
    if (inherited.alpha <= 0) return;
    const Affine placed = worldToDisplay * placement.toWorld;
    clip = WholePixels(worldToDisplay.Bounds(inherited.clip));
    pixelsPerUnit = -worldToDisplay.y.y * inherited.canvasScale;

    const Shadow* shadow = placement.graphic->Owner().parts.shadow.Get();
    if (shadow && shadow->Enabled()) {
        toDisplay = placed * Affine{.origin = shadow->Distance()};
        tint = shadow->color * WHITE.WithAlpha(inherited.alpha);
        placement.graphic->Draw(*this, placement.rect);
    }
    toDisplay = placed;
    tint = WHITE.WithAlpha(inherited.alpha);
    placement.graphic->Draw(*this, placement.rect);
}

void Painter::Draw(const Patch& patch) {
    platform::Quad quad{
        .tint = (patch.color * tint).ToPixel(), .glow = Color::ToByte(patch.glow), .clip = clip};
    const Affine placed =
        patch.rotation == 0 ? toDisplay : toDisplay * TurnAbout(patch.rect.Centre(), patch.rotation);
    // Comes before the texture is touched, so a patch that shows nothing loads no picture.
    if (quad.tint.a == 0 || patch.rect.Empty() || placed.Bounds(patch.rect).Empty()) return;

    quad.origin = ToPoint(placed.Point(patch.rect.At(anchor::TOP_LEFT)));
    quad.across = ToPoint(placed.x * patch.rect.Size().x);
    quad.down = ToPoint(placed.y * -patch.rect.Size().y);
    if (patch.texture) {
        // The whole picture's size on the display, as it is painted and as it is laid out.
        const Vec2 fraction = glm::abs(patch.source.Size());
        const Vec2 painted{std::hypot(quad.across.x, quad.across.y), std::hypot(quad.down.x, quad.down.y)};
        // Half a picture painted 100 pixels wide asks for the whole at 200. A source without width
        // divides to infinity, which ShownAt passes over.
        patch.texture->ShownAt(glm::max(painted, glm::abs(patch.rect.Size()) * pixelsPerUnit) / fraction);
        // May put in another surface, so the size and serial are read after it.
        quad.surface = &patch.texture->Use();
        // The source is mapped into the surface, which may be the picture halved.
        const Vec2 size = patch.texture->SurfaceSize();
        quad.serial = patch.texture->Serial();
        // Fractions count from the bottom, surface rows from the top: the top quarter, 0.75 to 1,
        // of a surface 400 high is rows 0 to 100.
        quad.sourceMin = {patch.source.min.x * size.x, (1 - patch.source.max.y) * size.y};
        quad.sourceMax = {patch.source.max.x * size.x, (1 - patch.source.min.y) * size.y};
        if (patch.snap) SnapIfUnscaled(quad);
    }
    quads.push_back(quad);
}

}  // namespace engine
