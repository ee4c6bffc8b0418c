#include "figures.h"
#include "support/menu_steps.h"

namespace {

/// The slideshow moves every pixel in every frame, which makes it the dearest screen to paint.
void HomeSlideshow(benchmark::State& state) {
    support::Player player(support::PlayerSetup{.screen = {1600, 900, 160}});
    support::ReachHome(player);
    const double milliseconds = bench::MeanMilliseconds(state, [&] {
        player->Frame();
        player->app.Draw();
    });
    bench::Report({"Home: a slideshow frame, painted in software at 1600 x 900", milliseconds, "ms", {}});
}
BENCHMARK(HomeSlideshow)->Iterations(840);

}  // namespace
