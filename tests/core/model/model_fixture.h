/// A device with an empty data folder, for tests of the records and their files.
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

class ModelFixture : public testing::Test {
protected:
    ModelFixture() { Relaunch(); }
    ~ModelFixture() override { ResetStatics(); }

    /// Forgets everything but the files.
    void Relaunch(platform::DeviceOptions options = {}) {
        ResetStatics();
        device.reset();
        options.dataFolder = folder.Path();
        device.emplace(options);
    }

    std::optional<std::string> File(const std::string& name) const {
        return platform::ReadFile(folder / name);
    }
    void PutFile(const std::string& name, const std::string& text) const {
        platform::ReplaceFile(folder / name, text);
    }

    support::TempFolder folder;
    std::optional<platform::HeadlessDevice> device;
};

}  // namespace quillory
