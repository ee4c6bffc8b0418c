/*
 * Classes the device by its screen's diagonal in inches, then by its width in pixels.
 */
#include <cmath>

#include "core/utility.h"
#include "platform/device.h"

namespace quillory::Utility {

bool IsPhoneScreen() {
    constexpr double SMALLEST_TABLET_INCHES = 6.5;
    const auto& screen = platform::Device::Current().screen;
    // 1080 by 1920 pixels at 400 dpi give about 5.5 inches, a phone.
    return std::hypot(screen.width, screen.height) / screen.dpi < SMALLEST_TABLET_INCHES;
}

bool IsHDDevice() {
    constexpr int WIDEST_SD_PIXELS = 1500;
    return !IsPhoneScreen() && platform::Device::Current().screen.width > WIDEST_SD_PIXELS;
}

}  // namespace quillory::Utility
