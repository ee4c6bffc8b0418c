/// A fixture with a device but no running game, for code that needs only files, preferences and the clock.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/model/json.h"
#include "core/prelude.h"
#include "engine/statics.h"
#include "platform/files.h"
#include "platform/headless/headless_device.h"
#include "support/temp_folder.h"

namespace quillory {

class DeviceTest : public testing::Test {
protected:
    DeviceTest() { Relaunch(); }
    ~DeviceTest() override { ResetStatics(); }

    /// Forgets everything but the files, as a kill does.
    void Relaunch(platform::Screen screen = {}, platform::Settings settings = {}) {
        ResetStatics();
        device.reset();
        device.emplace(platform::DeviceOptions{folder / "data", screen, std::move(settings)});
    }

    std::string PathOf(const std::string& name) const { return folder / ("data/" + name); }
    std::optional<std::string> File(const std::string& name) const {
        return platform::ReadFile(PathOf(name));
    }
    void PutFile(const std::string& name, const std::string& text) const {
        platform::ReplaceFile(PathOf(name), text);
    }

    /// Holds the data folder.
    support::TempFolder folder;
    std::optional<platform::HeadlessDevice> device;
};

}  // namespace quillory
