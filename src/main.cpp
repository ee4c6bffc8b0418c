/// Quillory on the desktop: reads the options, builds the device and the game, and runs the frame loop.
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "engine/app.h"
#include "engine/desktop_loop.h"
#include "platform/desktop/desktop_device.h"
#include "platform/options.h"
#include "platform/outside.h"
#include "scenes/launch.h"

namespace {

// The video system comes first and the app last, so on return or on an exception the app is
// destroyed before the device and the device before the video.
void Play(platform::Options options) {
    const platform::VideoSystem video;
    platform::Screen& screen = options.device.screen;
    // `screen` refers into `options.device`, so the width must be filled in before that is moved
    // into the device.
    if (!options.screenGiven) screen.width = video.ScreenWidth(screen.height);
    platform::DesktopDevice device(video, std::move(options.device));
    if (!options.openPack.empty()) device.push->Open({{"packId", options.openPack}});

    engine::App app(device);
    quillory::Launch();
    engine::RunOnDesktop(app, device);
}

}  // namespace

// What Play throws ends here as one line on stderr and a failing exit code.
int main(int argc, char** argv) {
    try {
        Play(platform::ParseOptionsOrExit(platform::Program::Game, argc, argv));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillory: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
