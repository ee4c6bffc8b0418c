/*
 * Times the frames of a scene in which nothing moves. One scene of small images is launched and
 * painted, then run frame by frame, and the mean time is reported beside the number of repaints.
 */
#include "figures.h"
#include "scenes/kit/kit.h"
#include "support/player.h"

namespace {

using namespace quillory;

constexpr int IMAGES = 2000;
constexpr int COLUMNS = 50;

void BuildImages(Object& root) {
    Object& canvas = kit::Screen(root, "Canvas");
    for (int i = 0; i < IMAGES; ++i) {
        // Fifty to a row with a gap of 2: piece 51 is in column 1 of row 1, at (38, 38).
        kit::Art(canvas, "piece",
                 kit::At(anchor::BOTTOM_LEFT, Vec2{i % COLUMNS, i / COLUMNS} * 38.0f, {36, 36}));
    }
}

void StillScene(benchmark::State& state) {
    support::Player player({.launch =
                                [] {
                                    DefineScene("Still", BuildImages);
                                    LoadScene("Still");
                                },
                            .resultsAtOnce = true});
    // This first painting stays out of the count below, where a single repaint already misses the
    // target of 0.
    player->Frame();
    player->app.Draw();

    int painted = 0;
    const double frame = bench::MeanMilliseconds(state, [&] {
        player->Frame();
        painted += player->app.Draw() ? 1 : 0;
    });
    bench::Report({"Engine: a frame of a still scene of 2,000 images", frame, "ms", 0.2});
    bench::Report({"Engine: frames of that scene that were painted", static_cast<double>(painted), "", 0});
}
BENCHMARK(StillScene);

}  // namespace
