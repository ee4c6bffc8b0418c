#include "engine/render/damage.h"

#include <algorithm>
#include <optional>

#include "engine/geometry.h"

namespace engine {
namespace {

using platform::Area;
using platform::Quad;

/// Filtering reaches a little beyond a quad's edge.
constexpr float FRINGE_PIXELS = 2;
constexpr std::size_t MOST_AREAS = 24;
/// How many quads may come or go in one place before the rest of the lists stop being matched up.
constexpr std::size_t LOOK_AHEAD = 6;

Rect Covered(const Quad& quad) {
    const Affine placed{
        {quad.across.x, quad.across.y}, {quad.down.x, quad.down.y}, {quad.origin.x, quad.origin.y}};
    const Rect bounds = placed.Bounds({{0, 0}, {1, 1}}).Grown(FRINGE_PIXELS);
    const Rect clip{{quad.clip.x, quad.clip.y},
                    {quad.clip.x + quad.clip.width, quad.clip.y + quad.clip.height}};
    return Rect{glm::floor(bounds.min), glm::ceil(bounds.max)}.Intersection(clip);
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

float Extent(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

class Region {
public:
    void Add(std::span<const Quad> quads) {
        for (const Quad& quad : quads) {
            if (const Rect covered = Covered(quad); !covered.Empty()) Add(covered);
        }
    }

    std::vector<Area> Areas() const {
        std::vector<Area> areas;
        for (const Rect& rect : rects) {
            const glm::ivec2 corner = rect.min;
            const glm::ivec2 size = rect.Size();
            areas.push_back({corner.x, corner.y, size.x, size.y});
        }
        return areas;
    }

private:
    void Add(const Rect& rect) {
        auto partner = std::ranges::find_if(rects, [&](const Rect& each) { return each.Overlaps(rect); });
        if (partner == rects.end()) {
            if (rects.size() < MOST_AREAS) return rects.push_back(rect);
            partner = std::ranges::min_element(
                rects, {}, [&](const Rect& each) { return Extent(Union(each, rect)) - Extent(each); });
        }
        const Rect merged = Union(*partner, rect);
        if (merged == *partner) return;
        rects.erase(partner);
        Add(merged);
    }

    std::vector<Rect> rects;
};

/// How many quads to skip in each list to reach the nearest pair that is equal.
std::optional<std::pair<std::size_t, std::size_t>> NextMatch(std::span<const Quad> before,
                                                             std::span<const Quad> after) {
    for (std::size_t skipped = 0; skipped <= LOOK_AHEAD; ++skipped) {
        for (std::size_t i = 0; i <= skipped && i < before.size(); ++i) {
            const std::size_t j = skipped - i;
            if (j < after.size() && before[i] == after[j]) return std::pair{i, j};
        }
    }
    return std::nullopt;
}

}  // namespace

/// Quads that are matched up in order paint the same as before, so only the unmatched ones are damage.
std::vector<Area> ChangedAreas(std::span<const Quad> before, std::span<const Quad> after) {
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    Region region;
    while (!before.empty() && !after.empty()) {
        const auto match = NextMatch(before, after);
        region.Add(before.first(match ? match->first : 1));
        region.Add(after.first(match ? match->second : 1));
        before = before.subspan(match ? match->first + 1 : 1);
        after = after.subspan(match ? match->second + 1 : 1);
    }
    region.Add(before);
    region.Add(after);
    return region.Areas();
}

}  // namespace engine
