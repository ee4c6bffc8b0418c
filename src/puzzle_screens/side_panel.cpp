/*
 * Fills a panel with a column of copied thumbnails, and separately resizes bitmaps by blending the
 * four pixels around each sampled point.
 */
#include "puzzle_screens/side_panel.h"

#include <glm/vec4.hpp>

namespace quillory {
namespace {

using platform::Bitmap;

constexpr int TILE_HEIGHT = 100;

/// `point` is in pixels, with whole numbers at their centres.
platform::Pixel SampleBilinear(const Bitmap& picture, Vec2 point) {
    // Neighbours beyond the border repeat the edge pixel, so a point at -0.25 reads pixel 0 twice.
    const auto at = [&](float x, float y) {
        const platform::Pixel pixel = picture.At(std::clamp(static_cast<int>(x), 0, picture.width - 1),
                                                 std::clamp(static_cast<int>(y), 0, picture.height - 1));
        return glm::vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f;
    };
    // At x = 2.25 the share is 0.25: three quarters of pixel 2 and one quarter of pixel 3.
    const Vec2 corner = glm::floor(point), share = point - corner;
    const auto along = [&](float y) { return glm::mix(at(corner.x, y), at(corner.x + 1, y), share.x); };
    const glm::vec4 mixed = glm::mix(along(corner.y), along(corner.y + 1), share.y);
    return Color{mixed.x, mixed.y, mixed.z, mixed.w}.ToPixel();
}

}  // namespace

void RightPanelLayer::Start() {
    const auto height = static_cast<float>(numberOfTiles * (static_cast<int>(panel->Size().x) + YOffset));
    panel->SetHeight(height);
    panel->SetLocalY(panel->LocalPosition().y - height);
    for (int i = 0; i < numberOfTiles; ++i) {
        Object& tile = tileThumbnail->Copy();
        tile.SetParent(*panel, Keep::LocalValues);
        tile.Require<Image>().SetTexture(Texture::Resource("art/flower.png"));
        tile.SetLocalPosition({0, -i * (YOffset + TILE_HEIGHT)});
    }
}

Bitmap RightPanelLayer::resizeTexture(const Bitmap& texture, int width, int height, int algo) {
    Bitmap resized(width, height);
    if (algo != BILINEAR) {
        Log("not implemented");
        return resized;
    }
    // Source pixels for each target pixel. From 4 wide to 2 this is 2, and the halves added and
    // taken away below put target 0 at 0.5, midway between source pixels 0 and 1; without them the
    // picture would shift.
    const Vec2 step = Vec2{texture.width, texture.height} / Vec2{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            resized.At(x, y) = SampleBilinear(texture, (Vec2{x, y} + 0.5f) * step - 0.5f);
    }
    return resized;
}

}  // namespace quillory
