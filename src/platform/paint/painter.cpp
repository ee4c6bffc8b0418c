/*
 * Repaints the changed areas of a canvas, sharing the work between threads. PaintQuads merges the
 * areas into one region without overlaps, plans strokes for the quads that reach it, and cuts it
 * into bands. Each thread then takes the next band from a shared counter and paints it whole. The
 * painting needs no lock, because bands share no pixels and the strokes stay unchanged once the
 * threads run.
 */
#include "platform/paint/painter.h"

#include <pixman.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/paint/brush.h"
#include "platform/paint/stroke.h"

namespace platform {
namespace {

/// Below this many pixels, starting another thread costs more than it saves.
constexpr int PIXELS_PER_THREAD = 200'000;
constexpr int MAX_THREADS = 4;

/// A set of pixels, held as areas that do not overlap.
class Region {
public:
    Region() { pixman_region32_init(&region); }
    explicit Region(const Area& area) {
        pixman_region32_init_rect(&region, area.x, area.y, area.width, area.height);
    }
    ~Region() { pixman_region32_fini(&region); }
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

    void Add(const Region& other) { pixman_region32_union(&region, &region, &other.region); }
    void Remove(const Region& other) { pixman_region32_subtract(&region, &region, &other.region); }

    bool Meets(const Area& area) const {
        const pixman_box32_t box{area.x, area.y, area.x + area.width, area.y + area.height};
        return !IsEmpty(area) && pixman_region32_contains_rectangle(&region, &box) != PIXMAN_REGION_OUT;
    }

    /// Visits the parts of the region that lie within `limit`.
    void ForEachArea(const Area& limit, auto visit) const {
        // `boxes` belongs to the region, so `visit` must not change it.
        int count = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(&region, &count);
        for (const pixman_box32_t& box : std::span(boxes, count)) {
            const Area part = Intersection({box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1}, limit);
            if (!IsEmpty(part)) visit(part);
        }
    }

private:
    pixman_region32_t region;
};

/// Works from the front to the back to find what shows of each stroke, then paints from the back.
void PaintBand(Brush& brush, const Area& band, std::span<const Stroke> strokes, Argb background) {
    std::vector<std::pair<const Stroke*, Area>> showing;
    Region uncovered(band);
    for (auto stroke = strokes.rbegin(); stroke != strokes.rend(); ++stroke) {
        if (IsEmpty(Intersection(stroke->bounds, band))) continue;
        uncovered.ForEachArea(stroke->bounds,
                              [&](const Area& area) { showing.emplace_back(&*stroke, area); });
        // Comes after the stroke's own parts are noted, or it would hide itself. What lies behind
        // its bounds is then left unpainted, so `opaque` has to hold for the whole of them.
        if (stroke->opaque) uncovered.Remove(Region(stroke->bounds));
    }
    // What no opaque stroke hides is filled first, since the strokes over it may blend with it.
    uncovered.ForEachArea(band, [&](const Area& area) { brush.Fill(area, background); });
    for (auto part = showing.rbegin(); part != showing.rend(); ++part)
        brush.Paint(*part->first, part->second);
}

// Strokes keep the order of the quads, from back to front, which PaintBand relies on.
std::vector<Stroke> PlanStrokes(std::span<const Quad> quads, const Region& dirty, const Area& display) {
    std::vector<Stroke> strokes;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (!dirty.Meets(Reach(quads[i], display))) continue;
        if (auto stroke = PlanStroke(quads, i, display)) strokes.push_back(std::move(*stroke));
    }
    return strokes;
}

std::vector<Area> CutIntoBands(const Region& dirty, const Area& display) {
    std::vector<Area> bands;
    dirty.ForEachArea(display, [&](const Area& area) {
        // Brush takes at most BAND_ROWS rows: an area 150 high becomes bands of 64, 64 and 22.
        for (int y = area.y; y < area.y + area.height; y += Brush::BAND_ROWS) {
            bands.push_back(Intersection(area, {area.x, y, area.width, Brush::BAND_ROWS}));
        }
    });
    return bands;
}

int ThreadsFor(std::span<const Area> bands) {
    static const int cores = static_cast<int>(std::thread::hardware_concurrency());
    int pixels = 0;
    for (const Area& band : bands) pixels += band.width * band.height;
    // Counts the calling thread: 500,000 pixels on eight cores give 2. Fewer than 200,000 pixels,
    // or an unknown number of cores, give 0, which PaintQuads treats like 1.
    return std::min({pixels / PIXELS_PER_THREAD, cores, MAX_THREADS});
}

}  // namespace

void PaintQuads(const Canvas& canvas, std::span<const Quad> quads, std::span<const Area> changed,
                Argb background) {
    const Area display{0, 0, canvas.width, canvas.height};
    Region dirty;
    for (const Area& area : changed) dirty.Add(Region(Intersection(area, display)));
    const std::vector<Stroke> strokes = PlanStrokes(quads, dirty, display);
    const std::vector<Area> bands = CutIntoBands(dirty, display);

    std::atomic<std::size_t> next = 0;
    const auto paintBands = [&] {
        Brush brush(canvas);
        for (std::size_t i = next++; i < bands.size(); i = next++)
            PaintBand(brush, bands[i], strokes, background);
    };
    // Declared last, so that its threads are joined before the counter, bands and strokes they use
    // are destroyed.
    std::vector<std::jthread> others;
    for (int threads = ThreadsFor(bands); threads > 1; --threads) others.emplace_back(paintBands);
    paintBands();
}

}  // namespace platform
