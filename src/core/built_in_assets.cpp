#include "core/built_in_assets.h"

#include "core/constants.h"
#include "core/prelude.h"
#include "core/utility.h"
#include "engine/render/texture.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace quillory {

namespace {

using platform::Prefs;

constexpr const char* TEMPORARY_FILE = "temp.zip";

bool IsInstalled() {
    const auto has = [](const char* folder) { return platform::IsFolder(Utility::FullPath(folder)); };
    return Prefs().GetInt(QLConstants::LOAD_ASSET) == QLConstants::ASSET_NUMBER && has("Shop") &&
           has("Promotion") && has(Utility::IsHDDevice() ? "HD" : "SD");
}

/// So that the room that it takes is there for the next launch's attempt.
void DiscardTemporaryFile() {
    try {
        platform::RemoveFile(Utility::FullPath(TEMPORARY_FILE));
    } catch (const platform::FileError& failure) {
        LogError("{}", failure.what());
    }
}

void Unpack(const std::string& archive) {
    const auto bytes = platform::Device::Current().ReadResource(archive + ".zip");
    if (!bytes) throw platform::FileError("There is no built-in archive \"" + archive + "\"");
    platform::ReplaceFile(Utility::FullPath(TEMPORARY_FILE), *bytes, platform::Durability::Cached);
    Utility::ExtractZipFile(Utility::FullPath(TEMPORARY_FILE), {}, Utility::FullPath());
}

void Install() {
    // Without this, a repair that stopped half way would pass for whole under the mark of the first install.
    Prefs().DeleteKey(QLConstants::LOAD_ASSET);
    Prefs().Save();
    // One that a killed launch left would take the room of the next beside it.
    platform::RemoveFile(Utility::FullPath(TEMPORARY_FILE));
    Unpack("otherAssets");
    Unpack(Utility::IsHDDevice() ? "assets-HD" : "assets-NHD");
    platform::RemoveFile(Utility::FullPath(TEMPORARY_FILE));
    UnloadUnusedAssets();
    Prefs().SetInt(QLConstants::LOAD_ASSET, QLConstants::ASSET_NUMBER);
    Prefs().Save();
}

}  // namespace

void InstallBuiltInAssetsIfNeeded() {
    try {
        if (!IsInstalled()) Install();
    } catch (const std::exception& failure) {
        LogError("Exception Loading Assets : {}", failure.what());
        DiscardTemporaryFile();
    }
}

}  // namespace quillory
