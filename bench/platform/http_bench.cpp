/*
 * Times how long polling holds up a frame loop while a server in this process sends a 50 MB
 * download that is saved to a folder. Each run sends one request, then alternates a timed poll
 * with a 16 ms sleep until the transfer is done.
 */
#include "figures.h"
#include "platform/http.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace {

constexpr std::size_t PACK_BYTES = 50'000'000;
constexpr double FRAME_MILLISECONDS = 16;
/// The worker does the transfer's work; a poll only copies what it has done.
constexpr double POLL_MILLISECONDS = 1;

void LargeTransfer(benchmark::State& state) {
    const std::string pack(PACK_BYTES, 'x');
    const support::LoopbackServer server(
        [&](const auto&, auto& answer) { answer.set_content(pack, "application/zip"); });
    const auto http = platform::Http::Create();

    // Kept across all three runs, so a single slow poll in one of them decides the figure.
    double longest = 0;
    for ([[maybe_unused]] auto run : state) {
        const support::TempFolder folder;
        const auto transfer = http->Send({.url = server.Url("/pack.zip"), .saveAs = folder / "pack.zip"});
        while (!transfer->Done()) {
            longest = std::max(longest, bench::Milliseconds([&] { http->Poll(); }));
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(FRAME_MILLISECONDS));
        }
        if (!transfer->Error().empty()) return state.SkipWithError(transfer->Error().c_str());
    }
    bench::Report({"HTTP: longest poll while 50 MB arrive", longest, "ms", POLL_MILLISECONDS});
}
BENCHMARK(LargeTransfer)->Iterations(3);

}  // namespace
