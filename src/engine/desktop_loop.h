/// The frame loop of the game in a window.
#pragma once

#include <functional>

namespace platform {
class DesktopDevice;
}

namespace engine {

class App;

/// Runs frames until the game quits. `afterEachFrame` lets a benchmark look on; the game passes none.
void RunOnDesktop(App& app, platform::DesktopDevice& device,
                  const std::function<void()>& afterEachFrame = {});

}  // namespace engine
