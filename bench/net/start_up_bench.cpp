/*
 * Plays against a host on this machine to time two things: how long a launch takes to reach the
 * menus, and how long frames take in the store while a large pack arrives and is unpacked. Both
 * run the game in paced frames.
 */
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/pack.h"
#include "figures.h"
#include "frames.h"
#include "platform/bitmap.h"
#include "support/local_host.h"
#include "support/net_steps.h"
#include "support/store_steps.h"
#include "support/zip_bytes.h"

namespace {

using bench::PacedFrame;
using support::Player;

constexpr int RUNS = 3;
/// Long enough for the store's pictures to arrive.
constexpr int SETTLING_FRAMES = 60;

// Each frame rests until the next is due, so launch times include those waits as well as the work.
void RunToMenus(Player& player) {
    while (engine::ActiveSceneName() != quillory::QLConstants::MENU_SCENE) PacedFrame(player);
}

void LaunchToMenus(benchmark::State& state) {
    const support::LocalHost host;
    double first = 0, later = 0;
    for ([[maybe_unused]] auto run : state) {
        // Empty at first, so that building the player falls inside the first timing, while the
        // same player lives on for the second launch.
        std::optional<Player> player;
        first += bench::Milliseconds([&] {
            RunToMenus(
                player.emplace(support::PlayerSetup{.settings = host.Settings(), .resultsAtOnce = true}));
        });
        player->Kill();
        later += bench::Milliseconds([&] {
            player->Launch();
            RunToMenus(*player);
        });
    }
    // The sums are divided by RUNS, which must therefore stay the number of iterations registered
    // below.
    bench::Report({"Start-up: first launch to the menus", first / RUNS, "ms", 2000});
    bench::Report({"Start-up: later launch to the menus", later / RUNS, "ms", 500});
}
BENCHMARK(LaunchToMenus)->Iterations(RUNS);

/// Noise, which a JPEG cannot make small: about eight megabytes each, for each of the pack's six pictures.
std::string FiftyMegabytesOfPictures() {
    constexpr int SIDE = 2900, PICTURES = 6;
    platform::Bitmap noise(SIDE, SIDE);
    std::uint32_t seed = 1;
    for (platform::Pixel& pixel : noise.pixels) {
        // The fixed seed and the wrapping of unsigned arithmetic give the same noise every time.
        // The lowest eight bits are left out because they repeat soonest in such a generator.
        seed = seed * 1664525 + 1013904223;
        pixel = {std::uint8_t(seed >> 8), std::uint8_t(seed >> 16), std::uint8_t(seed >> 24), 255};
    }
    const std::string picture = platform::EncodeJpeg(noise, 70);
    std::map<std::string, std::string> files;
    // ZIP compresses each entry by itself, so six copies of one picture still take six times the
    // room.
    for (int i = 0; i < PICTURES; ++i) files[fmt::format("images/{}.jpg", i)] = picture;
    return support::ZipOf(files);
}

void LargePack(benchmark::State& state) {
    support::LocalHost host;
    host.Reply("Woodland/images", FiftyMegabytesOfPictures());
    bench::FrameTable transferring, unpacking;
    for ([[maybe_unused]] auto run : state) {
        Player player({.settings = host.Settings(), .resultsAtOnce = true});
        support::OpenStore(player);
        support::TileOf(player, "woodland");
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) PacedFrame(player);
        support::GetPack("woodland");
        while (support::Pack("woodland")->IsDownloadinginProgress) {
            // Chosen before the frame runs, so a frame during which the transfer ends still counts
            // as transferring.
            bench::FrameTable& frames = quillory::Director().isPackDownloadRunning ? transferring : unpacking;
            frames.Add(PacedFrame(player));
        }
        // Returning here leaves out both reports, and the error makes the whole program exit with
        // a failure.
        if (!Player::Sees("Download Complete")) return state.SkipWithError("the pack did not arrive");
    }
    transferring.Report("Download: a frame in the store while 50 MB transfer");
    unpacking.Report("Download: a frame while they are unpacked");
}
BENCHMARK(LargePack)->Iterations(RUNS);

}  // namespace
