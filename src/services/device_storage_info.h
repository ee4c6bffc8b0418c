/// What the diagnostics say about the device's storage.
#pragma once

#include <string>

#include "core/analytics.h"

namespace quillory::QLDeviceStorageInfo {

/// Free bytes in decimal, or "-2" when the system will not say.
std::string GetFreeSpaceAndroid();
/// "mounted" while the data folder is there, otherwise "removed".
std::string GetExternalStorageState();

using QLAnalytics::DebugMessage;
using QLAnalytics::QLIOSWrapperTestEvent;

}  // namespace quillory::QLDeviceStorageInfo
