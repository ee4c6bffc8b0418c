#include "frames.h"

#include <algorithm>
#include <numeric>
#include <thread>

#include "figures.h"

namespace bench {

double PacedFrame(support::Player& player) {
    const double work = Milliseconds([&] {
        player->device.AdvanceClock(drive::FRAME_SECONDS);
        player->app.Update(drive::FRAME_SECONDS, {});
        player->app.Draw();
    });
    std::this_thread::sleep_for(std::chrono::duration<double>(drive::FRAME_SECONDS - work / 1000));
    return work;
}

void TimesBeforePainting::Run(support::Player& player) {
    engine::Renderer& renderer = player->app.GetRenderer();
    bool changed = false;
    milliseconds.push_back(Milliseconds([&] {
        player->Frame();
        changed = renderer.Compose();
    }));
    if (changed) renderer.Paint();
}

void TimesBeforePainting::Report(const std::string& name, double atMost) {
    std::ranges::sort(milliseconds);
    const double total = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0);
    bench::Report(
        {name + ", before painting", total / static_cast<double>(milliseconds.size()), "ms", atMost});
    bench::Report({name + ", slowest in a hundred", milliseconds.at(milliseconds.size() * 99 / 100), "ms"});
    bench::Report({name + ", slowest of all", milliseconds.back(), "ms"});
}

}  // namespace bench
