/*
 * Measures painting alone, on an offscreen display, for three scenes made of patterned quads. Each
 * benchmark uploads its bitmaps through an Easel, then hands Measure a function that builds the
 * frame's quads from a time. Placed turns an uploaded quad into one with a position, size and
 * angle.
 */
#include <glm/gtx/rotate_vector.hpp>

#include "figures.h"
#include "platform/display.h"

namespace {

using namespace platform;

constexpr Area WINDOW{0, 0, 1600, 900};
constexpr glm::vec2 MIDDLE{800, 450};
constexpr double FRAME_MILLISECONDS = 16;

/// A pattern within `radius` of the middle, and clear beyond.
Bitmap Pattern(int width, int height, float radius) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Radius 48 in a 124-pixel tile keeps columns 14 to 110 of the middle row; the default
            // of 1e6 skips nothing.
            if (glm::length(glm::vec2(x - width / 2, y - height / 2)) > radius) continue;
            bitmap.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255};
        }
    }
    return bitmap;
}

struct Easel {
    Quad Add(int width, int height, float radius = 1e6) {
        // The easel owns the surface. Its address stays valid when the vector grows, since only
        // the pointers move.
        Surface* surface = surfaces.emplace_back(display->Upload(Pattern(width, height, radius))).get();
        return {.surface = surface,
                .sourceMax = {static_cast<float>(width), static_cast<float>(height)},
                .clip = WINDOW};
    }

    /// `quadsAt` is given a number that climbs from 0 to 1 over a second, again and again.
    void Measure(benchmark::State& state, const std::string& name, auto quadsAt) {
        int frame = 0;
        // Frame 59 gives 0.983 and frame 60 gives 0 again, so 1 is never reached.
        const auto paint = [&] { display->Paint(quadsAt(frame++ % 60 / 60.f), {&WINDOW, 1}); };
        paint();
        bench::Report({"Painting: " + name, bench::MeanMilliseconds(state, paint), "ms", FRAME_MILLISECONDS});
    }

    // Declared first and so destroyed last, after the surfaces it uploaded.
    std::unique_ptr<Display> display = OffscreenDisplay::Create(WINDOW.width, WINDOW.height);
    std::vector<std::unique_ptr<Surface>> surfaces;
};

// The edges are scaled and turned, then the corner is set back by half of both. A 2560 by 1440
// picture at 0.63 is 1612.8 by 907.2, with its corner at -6.4, -3.6, and so covers the window.
Quad Placed(Quad quad, glm::vec2 centre, float scale, float degrees = 0) {
    const glm::vec2 across = glm::rotate(glm::vec2(quad.sourceMax.x * scale, 0), glm::radians(degrees));
    const glm::vec2 down = glm::rotate(glm::vec2(0, quad.sourceMax.y * scale), glm::radians(degrees));
    const glm::vec2 origin = centre - (across + down) / 2.f;
    quad.origin = {origin.x, origin.y};
    quad.across = {across.x, across.y};
    quad.down = {down.x, down.y};
    return quad;
}

void PaintHome(benchmark::State& state) {
    Easel easel;
    const Quad photograph = easel.Add(2560, 1440);
    const Quad cover{.across = {1600, 0}, .down = {0, 900}, .tint = {255, 255, 255, 100}, .clip = WINDOW};
    easel.Measure(state, "a photograph zooming under a cover", [&](float time) {
        return std::vector{Placed(photograph, MIDDLE, 0.63f + time / 10), cover};
    });
}
BENCHMARK(PaintHome)->Iterations(240);

void PaintBoard(benchmark::State& state) {
    constexpr int COLUMNS = 25, ROWS = 22, TILE = 124;
    constexpr glm::vec2 CELL{72, 69};
    Easel easel;
    Quad table = Placed(easel.Add(2732, 1536), MIDDLE, 0.586f);
    table.tint = {200, 220, 210, 255};
    std::vector<Quad> pieces;
    pieces.reserve(COLUMNS * ROWS);
    for (int i = 0; i < COLUMNS * ROWS; ++i) pieces.push_back(easel.Add(TILE, TILE, 48));
    easel.Measure(state, "550 turned pieces being zoomed", [&](float time) {
        const float zoom = 0.5f + time / 2;
        std::vector quads{table};
        for (int i = 0; i < COLUMNS * ROWS; ++i) {
            // Columns run from -12 to 12 and rows from -11 to 10 around the middle, so piece 0 is
            // at -12, -11.
            const glm::vec2 cell(i % COLUMNS - COLUMNS / 2, i / COLUMNS - ROWS / 2);
            quads.push_back(Placed(pieces[i], MIDDLE + cell * CELL * zoom, zoom, i % 4 * 90.f));
        }
        return quads;
    });
}
BENCHMARK(PaintBoard)->Iterations(240);

void PaintWinner(benchmark::State& state) {
    Easel easel;
    Quad spiral = easel.Add(1024, 1024, 512);
    spiral.tint = {242, 169, 59, 200};
    const Quad picture = Placed(easel.Add(1800, 1536), MIDDLE, 0.35f, -6);
    easel.Measure(state, "a tilted picture over a turning backdrop", [&](float time) {
        // The disc's radius is 512 * 1.9 = 973, more than the window's half diagonal of 918, so it
        // fills the window at every angle.
        return std::vector{Placed(spiral, MIDDLE, 1.9f, 1 + time * 60), picture};
    });
}
BENCHMARK(PaintWinner)->Iterations(120);

}  // namespace
