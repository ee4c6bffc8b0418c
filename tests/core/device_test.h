/// A fixture with a device but no running game, for code that needs only files, preferences and the clock.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/headless/headless_device.h"
#include "support/temp_folder.h"

namespace quillory {

class DeviceTest : public testing::Test {
protected:
    DeviceTest() { Relaunch(); }

    /// Preferences that were not written out are lost, as in a kill.
    void Relaunch(platform::Screen screen = {}, platform::Settings settings = {}) {
        device.reset();
        device.emplace(platform::DeviceOptions{folder / "data", screen, std::move(settings)});
    }

    support::TempFolder folder;
    std::optional<platform::HeadlessDevice> device;
};

}  // namespace quillory
