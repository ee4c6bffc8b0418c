/// The desktop's clock and outside services. What a factory is given must outlive what it makes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/outside.h"

namespace platform {

/// "quillory" in the XDG data folder.
std::string DefaultDataFolder();
/// The XDG pictures folder.
std::string PicturesFolder();

std::unique_ptr<Clock> CreateSystemClock();

/// Links and mail go to the desktop's own programs; the gallery is the pictures folder.
std::unique_ptr<Sharing> CreateDesktopSharing();

/// One JSON line an event in "analytics.jsonl", which loses its older half on reaching `maxBytes`.
/// Nothing leaves the machine.
std::unique_ptr<Analytics> CreateAnalyticsLog(const DataFolder& data, const Clock& clock,
                                              std::uint64_t maxBytes = 1 << 20);

/// Kept in the data folder and shown as desktop notifications.
std::unique_ptr<Reminders> CreateDesktopReminders(const DataFolder& data, const Clock& clock);

}  // namespace platform
