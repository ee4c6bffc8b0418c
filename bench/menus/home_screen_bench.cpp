#include "figures.h"
#include "frames.h"
#include "support/menu_steps.h"

namespace {

/// The slideshow moves every pixel in every frame, which makes it the dearest screen to paint.
void HomeSlideshow(benchmark::State& state) {
    support::Player player({bench::WINDOW});
    support::ReachHome(player);
    player->app.Draw();
    double total = 0, longest = 0;
    for ([[maybe_unused]] auto run : state) {
        const double work = bench::PacedFrame(player);
        total += work;
        longest = std::max(longest, work);
    }
    bench::Report(
        {"Home: a slideshow frame, painted", total / static_cast<double>(state.iterations()), "ms"});
    bench::Report({"Home: the longest, over two changes of picture", longest, "ms"});
}
BENCHMARK(HomeSlideshow)->Iterations(900);

}  // namespace
