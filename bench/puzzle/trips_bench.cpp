#include "figures.h"
#include "frames.h"
#include "platform/preferences.h"
#include "support/collection_steps.h"
#include "support/overlay_steps.h"
#include "support/puzzle_steps.h"

namespace {

using namespace support;

constexpr int TRIPS = 20;

/// Both ends are painted, since a picture takes its memory only when it is shown.
void MakeATrip(Player& player, bool resume) {
    RequestPuzzle(player, {QLPuzzleType::x550}, resume);
    AwaitBoard(player);
    PlaceAtHome(player, {TrayPieces().front()});
    player->app.Draw();
    ChooseInPauseMenu(player, "EXIT");
    FrontCell(player);
    player->app.Draw();
}

/// Growth counts from the end of one earlier trip, which loads what the game then keeps for good.
void TripsIntoAPuzzle(benchmark::State& state) {
    bench::GiveBackFreedMemory();
    Player player({.screen = bench::WINDOW,
                   .prepare =
                       [](platform::HeadlessDevice& device) {
                           device.preferences->SetInt("IsPinchZoomTutorialShown", 1);
                       },
                   .resultsAtOnce = true});
    MakeATrip(player, false);
    const double resident = bench::ResidentMebibytes(), allocated = bench::AllocatedMebibytes();
    for ([[maybe_unused]] auto run : state) MakeATrip(player, true);
    bench::Report({"Memory: twenty more trips into 550 pieces and back, resident",
                   bench::ResidentMebibytes() - resident, "MiB", 5});
    bench::Report({"Memory: the same trips, allocated", bench::AllocatedMebibytes() - allocated, "MiB", 5});
}
BENCHMARK(TripsIntoAPuzzle)->Iterations(TRIPS);

}  // namespace
