/*
 * Waits, updates and draws until the app quits. The rest allowed after one frame sets how long the
 * device may wait for the next, and a paused app is updated but not drawn.
 */
#include "engine/desktop_loop.h"

#include "engine/app.h"
#include "platform/desktop/desktop_device.h"

namespace engine {

void RunOnDesktop(App& app, platform::DesktopDevice& device, const std::function<void()>& afterEachFrame) {
    while (!app.HasQuit()) {
        const auto frame = device.WaitForFrame(app.SecondsToRest());
        app.Update(frame.seconds, frame.input);
        if (!app.Paused()) app.Draw();
        if (afterEachFrame) afterEachFrame();
    }
}

}  // namespace engine
