/*
 * Solves a puzzle, waits for the panel that follows, then times its frames, each updated and drawn
 * in full.
 */
#include "figures.h"
#include "frames.h"
#include "support/overlay_steps.h"
#include "support/puzzle_steps.h"

namespace {

constexpr double CONFETTI_SECONDS = 2;

void WinnerPanel(benchmark::State& state) {
    support::Player player({.screen = bench::WINDOW, .resultsAtOnce = true});
    support::StartPuzzle(player);
    support::Solve(player);
    support::AwaitWinnerPanel(player);
    // This wait and the first drawing come before the table, so their cost stays out of it.
    player->Wait(CONFETTI_SECONDS);
    player->app.Draw();

    bench::FrameTable frames;
    for ([[maybe_unused]] auto run : state) {
        frames.Time([&] {
            player->Frame();
            player->app.Draw();
        });
    }
    frames.Report("Winner panel: a frame of the turning spiral, painted at 1600 x 900");
}
BENCHMARK(WinnerPanel);

}  // namespace
