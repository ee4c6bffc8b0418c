/*
 * Draws the shapes of the kit as white textures whose alpha holds the form, and lets the Image's
 * colour tint them. Stencil computes such a texture pixel by pixel under a shared key; Shape uses
 * it for nine-slice rectangles, from which rounded faces, outlines and shadows differ only in how
 * alpha follows depth. Fills, pictures and drawings skip this and go straight to an Image.
 */
#include "scenes/kit/surfaces.h"

#include <cmath>

namespace quillory::kit {
namespace {

/// The stretched middle of a nine-slice texture, and the part of each corner slice that matches it.
constexpr float MIDDLE_PIXELS = 4;
constexpr float CORNER_MARGIN = 2;

constexpr float SHADOW_REACH = 28;
constexpr float SHADOW_DROP = 10;
constexpr float GRADIENT_PIXELS = 128;

/// White, with an alpha for each pixel's centre, measured from the middle with y up.
TexturePtr Stencil(const std::string& key, Vec2 size, const std::function<float(Vec2)>& alphaAt) {
    // The key has to name everything that alters the pixels, or two different shapes would share
    // one texture.
    return Texture::Shared(key, [=] {
        platform::Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // Bitmap rows run downwards, hence the flip: in a bitmap of 4 by 4, pixel (0, 0)
                // has its centre at (-1.5, 1.5).
                const Vec2 point = (Vec2{x, y} + 0.5f - size / 2.0f) * Vec2{1, -1};
                bitmap.At(x, y) = WHITE.WithAlpha(alphaAt(point)).ToPixel();
            }
        }
        return bitmap;
    });
}

/// A nine-slice rounded rectangle whose alpha depends on how far inside its edge a point lies.
Image& Shape(Object& object, const std::string& key, Color color, float radius,
             const std::function<float(float)>& alphaAtDepth) {
    // A radius of 16 gives a border of 18 and a half size of 20, so the texture is 40 across with
    // 4 pixels to stretch.
    const float border = std::ceil(radius) + CORNER_MARGIN;
    const float half = border + MIDDLE_PIXELS / 2;
    const auto alphaAt = [=](Vec2 point) {
        // The core is the rectangle left when the radius is taken off every side. The distance
        // from it is negative inside, and the radius less that distance is the depth: 0 on the
        // edge, negative outside, also round the corners.
        const Vec2 beyondCore = glm::abs(point) - (half - radius);
        const float fromCore =
            glm::length(glm::max(beyondCore, 0.0f)) + std::min(std::max(beyondCore.x, beyondCore.y), 0.0f);
        return alphaAtDepth(radius - fromCore);
    };
    auto& image =
        object.Add<Image>(Stencil(fmt::format("{} {}", key, radius), Vec2(2 * half), alphaAt), color);
    image.SetBorder(border, border);
    return image;
}

// Softens the edge over one pixel: half covered at depth 0, full from 0.5 inwards and clear from
// 0.5 outwards.
float Coverage(float depth) {
    return Clamp01(depth + 0.5f);
}

}  // namespace

Object& Screen(Object& root, std::string name, int sortingOrder, Ref<Camera> camera) {
    Object& object = root.AddChild(std::move(name));
    object.Add<Canvas>(sortingOrder).SetCamera(std::move(camera));
    return object;
}

Image& Fill(Object& parent, std::string name, const Spot& spot, Color color) {
    return Group(parent, std::move(name), spot).Add<Image>(color);
}

Image& Blocker(Object& parent, std::string name, const Spot& spot, Color color) {
    Image& image = Fill(parent, std::move(name), spot, color);
    image.raycastTarget = true;
    return image;
}

Image& Rounded(Object& parent, std::string name, const Spot& spot, Color color, float radius) {
    return Shape(Group(parent, std::move(name), spot), "rounded", color, radius, Coverage);
}

Image& Outline(Object& parent, std::string name, const Spot& spot, Color color, float thickness,
               float radius) {
    return Shape(Group(parent, std::move(name), spot), fmt::format("outline {}", thickness), color,
                 std::max(radius, thickness),
                 [thickness](float depth) { return Coverage(depth) - Coverage(depth - thickness); });
}

Image& Gradient(Object& parent, std::string name, const Spot& spot, Color color, Vec2 fromEdge) {
    const Vec2 towardsEdge = (fromEdge - anchor::CENTRE) * 2.0f;
    // The ramp needs its length in one direction only: from the bottom edge it is 4 pixels wide
    // and 128 high.
    const Vec2 size = glm::max(glm::abs(towardsEdge) * GRADIENT_PIXELS, MIDDLE_PIXELS);
    const auto alphaAt = [=](Vec2 point) {
        return glm::smoothstep(-0.5f, 0.5f, glm::dot(point / size, towardsEdge));
    };
    const TexturePtr ramp = Stencil(fmt::format("gradient {} {}", fromEdge.x, fromEdge.y), size, alphaAt);
    return Group(parent, std::move(name), spot).Add<Image>(ramp, color);
}

Image& SoftShadow(Object& parent) {
    // The shadow reaches 28 out at the sides, 18 above and 38 below, which is the drop of 10.
    const Spot spot =
        Whole({-SHADOW_REACH, SHADOW_DROP - SHADOW_REACH, -SHADOW_REACH, -SHADOW_DROP - SHADOW_REACH});
    // Alpha rises over 56 units of depth, so it is at half strength 28 in, right under the
    // parent's side edges.
    return Shape(Group(parent, "Shadow", spot), "shadow", theme::SHADOW, 2 * SHADOW_REACH,
                 [](float depth) { return glm::smoothstep(0.0f, 2 * SHADOW_REACH, depth); });
}

Object& Panel(Object& parent, std::string name, const Spot& spot, Color color, float radius) {
    Object& panel = Group(parent, std::move(name), spot);
    // The shadow comes first so that the face covers it, and contents added to the panel later lie
    // over both.
    SoftShadow(panel);
    Rounded(panel, "Face", Whole(), color, radius).raycastTarget = true;
    return panel;
}

Image& Picture(Object& parent, std::string name, const Spot& spot, TexturePtr texture) {
    auto& image = Group(parent, std::move(name), spot).Add<Image>(std::move(texture));
    image.SetFit(Fit::Cover);
    return image;
}

Image& Art(Object& parent, const std::string& drawing, const Spot& spot, Color tint) {
    auto& image = Group(parent, "Art - " + drawing, spot).Add<Image>(ArtTexture(drawing), tint);
    image.SetFit(Fit::Contain);
    return image;
}

TexturePtr ArtTexture(const std::string& drawing) {
    return Texture::Resource("art/" + drawing + ".png");
}

}  // namespace quillory::kit
