#include "frames.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <thread>

#include "engine/render/texture.h"
#include "figures.h"

namespace bench {
namespace {

/// A tenth of a second from touch to lift: a brisk swipe.
constexpr int DRAG_FRAMES = 6;

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace

double PacedFrame(support::Player& player, const std::vector<platform::InputEvent>& touches) {
    const double work = Milliseconds([&] {
        player->device.AdvanceClock(drive::FRAME_SECONDS);
        player->app.Update(drive::FRAME_SECONDS, touches);
        player->app.Draw();
    });
    std::this_thread::sleep_for(std::chrono::duration<double>(drive::FRAME_SECONDS - work / 1000));
    return work;
}

void PacedDrag(support::Player& player, engine::Vec2 from, engine::Vec2 to, FrameTable& frames,
               int restingFrames) {
    using Kind = platform::InputEvent::Kind;
    frames.Add(PacedFrame(player, {{Kind::FingerDown, 0, from.x, from.y}}));
    for (int move = 1; move <= DRAG_FRAMES; ++move) {
        const engine::Vec2 at = engine::Lerp(from, to, static_cast<float>(move) / DRAG_FRAMES);
        frames.Add(PacedFrame(player, {{Kind::FingerMove, 0, at.x, at.y}}));
    }
    for (int rest = 0; rest < restingFrames; ++rest) frames.Add(PacedFrame(player));
    frames.Add(PacedFrame(player, {{Kind::FingerUp, 0, to.x, to.y}}));
}

void FrameTable::Report(const std::string& name, std::optional<double> atMost) const {
    if (milliseconds.empty()) return;
    bench::Report({name + ", mean", Mean(milliseconds), "ms"});
    bench::Report({name + ", slowest", std::ranges::max(milliseconds), "ms", atMost});
}

void TimesBeforePainting::Run(support::Player& player) {
    engine::Renderer& renderer = player->app.GetRenderer();
    const auto start = std::chrono::steady_clock::now();
    bool changed = false;
    const double before = Milliseconds([&] {
        player->Frame();
        changed = renderer.Compose();
    });
    milliseconds.push_back(before);
    whole.Add(before + (changed ? Milliseconds([&] { renderer.Paint(); }) : 0));
    // In the game a frame lasts as long as the beat, and the workers decode meanwhile what the look-ahead
    // asked for. Here frames follow one another at once, so while the workers have something to finish, a
    // frame is given the beat's time, and a picture that would have been ready is not waited for.
    const auto beat = start + std::chrono::duration<double>(drive::FRAME_SECONDS);
    while (engine::Texture::AnyBeingDecoded() && std::chrono::steady_clock::now() < beat) {
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
}

void TimesBeforePainting::Report(const std::string& name, double atMost) {
    std::ranges::sort(milliseconds);
    bench::Report({name + ", before painting", Mean(milliseconds), "ms", atMost});
    bench::Report({name + ", slowest in a hundred", milliseconds.at(milliseconds.size() * 99 / 100), "ms"});
    bench::Report({name + ", slowest of all", milliseconds.back(), "ms"});
    whole.Report(name + " with its painting");
}

}  // namespace bench
