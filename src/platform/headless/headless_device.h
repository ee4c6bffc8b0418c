/// A device with no window, a clock that moves only when told, and outside services that only keep a
/// journal. Files, preferences, HTTP and codecs are the real ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/display.h"
#include "platform/outside.h"

namespace platform {

/// Something that the game did to the world outside it.
struct JournalEntry {
    /// "sound", "analytics", "notification", "url", "mail", "gallery" or "quit".
    std::string kind;
    /// A sound is named by its file, without folder and extension.
    std::string name;
    Properties details;
};

class HeadlessDevice : public Device {
public:
    /// The clock starts at the real date and time.
    explicit HeadlessDevice(DeviceOptions options);
    ~HeadlessDevice() override;

    void AdvanceClock(double seconds);
    void SetClock(std::int64_t unixMilliseconds, int utcOffsetMinutes = 0);
    /// From then on the zone is an hour further ahead.
    void BeginSummerTimeAt(std::int64_t unixMilliseconds);

    /// Where pictures added to the gallery land, inside the data folder.
    std::string GalleryFolder() const;
    OffscreenDisplay& Offscreen();
    void KeepAwake(bool awake) override { keptAwake = awake; }

    std::vector<JournalEntry> journal;
    bool keptAwake = false;
    std::string analyticsUserId;
    Properties analyticsUserProperties;

    /// What the outside services answer.
    Sharing::Permission permissionWhenChecked = Sharing::Permission::Granted;
    Sharing::Permission permissionWhenRequested = Sharing::Permission::Granted;
    bool galleryWorks = true;
};

}  // namespace platform
