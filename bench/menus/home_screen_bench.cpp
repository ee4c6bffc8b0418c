#include "figures.h"
#include "frames.h"
#include "support/menu_steps.h"

namespace {

/// The slideshow moves every pixel in every frame, which makes it the dearest screen to paint.
void HomeSlideshow(benchmark::State& state) {
    support::Player player({.screen = bench::WINDOW, .resultsAtOnce = true});
    support::ReachHome(player);
    player->app.Draw();
    bench::FrameTable frames;
    for ([[maybe_unused]] auto run : state) frames.Add(bench::PacedFrame(player));
    frames.Report("Home: a slideshow frame over two changes of picture, painted");
}
BENCHMARK(HomeSlideshow)->Iterations(900);

}  // namespace
