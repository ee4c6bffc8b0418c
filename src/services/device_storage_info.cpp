/*
 * Answers questions about the folder at Utility::FullPath() with strings. A FileError is logged
 * and turned into a marker string, so that callers get text in that case too.
 */
#include "services/device_storage_info.h"

#include "core/prelude.h"
#include "core/utility.h"
#include "platform/files.h"

namespace quillory::QLDeviceStorageInfo {

std::string GetFreeSpaceAndroid() {
    try {
        return std::to_string(platform::FreeSpace(Utility::FullPath()));
    } catch (const platform::FileError&) {
        LogError("GetFreeSpaceAndroid error");
        return "-2";
    }
}

std::string GetExternalStorageState() {
    try {
        return platform::IsFolder(Utility::FullPath()) ? "mounted" : "removed";
    } catch (const platform::FileError& failure) {
        // The result is then neither "mounted" nor "removed".
        LogError("{}", failure.what());
        return "GetExternalStorageState error";
    }
}

}  // namespace quillory::QLDeviceStorageInfo
