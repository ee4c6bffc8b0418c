#include "scenes/collection/premium_layout.h"

#include <algorithm>
#include <optional>

#include "menus/collection/film_strip.h"
#include "menus/collection/image_cell.h"
#include "net/store_kit_handler.h"
#include "scenes/collection/picture_cell.h"
#include "scenes/theme.h"

namespace quillory {

namespace {

constexpr float SCREEN_MARGIN = 2 * theme::STEP;
/// On a wide screen the cards stay near the strip rather than at the edges.
constexpr float FURTHEST_FROM_MIDDLE = 1280;
constexpr float BOTTOM = QLStoreKitHandler::BAR_HEIGHT + theme::STEP;

float OuterEdge(float halfWidth) {
    return std::min(halfWidth - SCREEN_MARGIN, FURTHEST_FROM_MIDDLE);
}

/// The scale above which the corner card at `outer` overlaps `obstacle`; none when it never does.
std::optional<float> ScaleOfContact(Vec2 size, float outer, const Rect& obstacle) {
    const Rect near = obstacle.Grown(CORNER_GAP);
    if (outer <= near.min.x || BOTTOM >= near.max.y) return std::nullopt;
    // The card grows inwards from its outer edge and upwards from its bottom; it meets the obstacle once it
    // reaches it both ways.
    return std::max((outer - near.max.x) / size.x, (near.min.y - BOTTOM) / size.y);
}

}  // namespace

std::vector<Rect> RestingCards(float stripMiddle) {
    using Strip = FilmStripScrollHandler;
    std::vector<Rect> cards;
    for (float x = 0;; x += Strip::horizontalSpacing) {
        const float size = QLImageCellScript::SizeAt((Strip::centerPosition + x) / Strip::centerPosition);
        if (size <= 0) return cards;
        cards.push_back(Rect::Around({x, stripMiddle}, PICTURE_CELL_SIZE * size));
    }
}

Rect InLowerCorner(Vec2 size, float halfWidth) {
    const float outer = OuterEdge(halfWidth);
    return {{outer - size.x, BOTTOM}, {outer, BOTTOM + size.y}};
}

float LargestClearScale(Vec2 size, float halfWidth, std::span<const Rect> obstacles) {
    float scale = 1;
    for (const Rect& obstacle : obstacles) {
        if (const auto contact = ScaleOfContact(size, OuterEdge(halfWidth), obstacle))
            scale = std::min(scale, *contact);
    }
    return std::max(scale, 0.0f);
}

float WidthBeside(const Rect& middle, float halfWidth) {
    return OuterEdge(halfWidth) - middle.max.x - CORNER_GAP;
}

}  // namespace quillory
