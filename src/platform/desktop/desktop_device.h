/// A Linux desktop that acts as a tablet.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/desktop/video_system.h"
#include "platform/device.h"
#include "platform/input_event.h"

namespace platform {

class InputReader;
class SoundCard;
class Window;

class DesktopDevice : public Device {
public:
    struct Frame {
        std::vector<InputEvent> input;
        /// Real time since the frame before.
        float seconds = 0;
    };

    /// Opens the window; `video` must outlive the device. SIGINT, SIGTERM and SIGHUP close it from now on.
    DesktopDevice(const VideoSystem& video, DeviceOptions options);
    ~DesktopDevice() override;

    void KeepAwake(bool awake) override;

    /// Sleeps until the next frame is due: 60 a second while anything moves or a transfer runs, and otherwise
    /// after `restSeconds`, or sooner when input comes.
    Frame WaitForFrame(double restSeconds = 0);
    /// From a Pause event until a Resume event.
    bool IsPaused() const;

private:
    void Sleep(double restSeconds);
    std::vector<InputEvent> ReadInput();

    Window* window = nullptr;
    SoundCard* soundCard = nullptr;
    std::unique_ptr<InputReader> reader;
    /// Seconds on the steady clock.
    double lastFrame, nextFrame;
};

}  // namespace platform
