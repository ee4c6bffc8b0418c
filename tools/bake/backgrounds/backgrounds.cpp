#include "bake/backgrounds/backgrounds.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "bake/backgrounds/materials.h"
#include "platform/bitmap.h"

namespace bake {
namespace {

/// The widest screen that the game is laid out for; narrower ones show the middle.
constexpr glm::ivec2 SIZE{2732, 1536};
constexpr int JPEG_QUALITY = 82;
constexpr int THUMBNAIL_SIDE = 256;
/// A thumbnail is a close-up, since the whole table would shrink to a flat colour.
constexpr int CLOSE_UP_SIDE = 384;
/// How much darker the corners are than the middle, as under a lamp.
constexpr float LAMP_FALLOFF = 0.17f;

struct Background {
    std::string name;
    Material material;
    glm::vec3 colour;
    int seed;
};

const Background BACKGROUNDS[] = {
    {"0", Felt, {88, 140, 108}, 1},       // card-table green
    {"1", Felt, {92, 128, 168}, 2},       // blue
    {"2", Felt, {164, 92, 98}, 3},        // claret
    {"3", Linen, {208, 196, 174}, 4},     // unbleached
    {"4", Linen, {128, 160, 164}, 5},     // sea green
    {"5", Cork, {198, 160, 116}, 6},      // pinboard
    {"6", Slate, {112, 122, 132}, 7},     // blue-grey
    {"7", Wood, {224, 202, 168}, 8},      // ash
    {"8", Wood, {136, 104, 82}, 9},       // walnut
    {"9", Marble, {222, 221, 218}, 10},   // white
    {"10", Paper, {196, 172, 138}, 11},   // kraft
    {"11", Leather, {158, 108, 78}, 12},  // tan
    {"c", Felt, {164, 164, 166}, 13},     // plain grey, which takes a tint truest
    {"d", Wood, {192, 156, 118}, 14},     // honey oak, the default
};

/// Shadows deepen a colour rather than grey it: its weaker channels give way first.
platform::Pixel Shade(glm::vec3 colour, float lightness) {
    const float strongest = std::max({colour.r, colour.g, colour.b});
    const auto response = 1.0f + (1.0f - colour / strongest);
    const glm::u8vec3 shaded = glm::clamp(colour * (1.0f + lightness * response) + 0.5f, 0.0f, 255.0f);
    return {shaded.r, shaded.g, shaded.b, 255};
}

/// The middle of the table, `size` pixels large.
platform::Bitmap Paint(const Background& background, glm::ivec2 size) {
    const glm::vec2 middle = SIZE / 2;
    const glm::vec2 corner = (SIZE - size) / 2;
    platform::Bitmap picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const auto pixel = corner + glm::vec2(x, y) + 0.5f;
            const auto fromMiddle = pixel / middle - 1.0f;
            const float lamp = 1 - LAMP_FALLOFF * glm::dot(fromMiddle, fromMiddle) / 2;
            picture.At(x, y) = Shade(background.colour * lamp, background.material(pixel, background.seed));
        }
    }
    return picture;
}

void BakeBackground(const Background& background, const Workspace& out) {
    out.Write(OTHER_ASSETS + "Backgrounds/" + background.name + ".jpg",
              platform::EncodeJpeg(Paint(background, SIZE), JPEG_QUALITY));
    const auto closeUp = Paint(background, glm::ivec2(CLOSE_UP_SIDE));
    out.Write(OTHER_ASSETS + "otherAssets/Background_thumbs/" + background.name + ".png",
              platform::EncodePng(platform::ScaleToCover(closeUp, THUMBNAIL_SIDE, THUMBNAIL_SIDE)));
}

}  // namespace

void PlanBackgrounds(Plan& plan) {
    for (const auto& background : BACKGROUNDS) {
        plan.Add({.name = "background " + background.name,
                  .run = [=](const Workspace& out) { BakeBackground(background, out); }});
    }
}

}  // namespace bake
