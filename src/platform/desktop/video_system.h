/// The connection to the desktop's display, which a window needs for as long as it lives.
#pragma once

#include "platform/device.h"

namespace platform {

class VideoSystem {
public:
    /// Throws when there is no display.
    VideoSystem();
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;

    /// The width of a screen that is `height` high and has the shape of the display.
    int ScreenWidth(int height) const;
};

}  // namespace platform
