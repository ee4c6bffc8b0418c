/// A device with no window, a clock that moves only when told, and outside services that only keep a
/// journal. Files, preferences, HTTP and codecs are the real ones, and what they do on other threads reaches
/// the game at moments of that clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/display.h"
#include "platform/outside.h"
#include "platform/pacing.h"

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
    /// The calendar starts at `FIRST_MOMENT`, so that one seed and one set of commands play one game.
    explicit HeadlessDevice(DeviceOptions options);
    ~HeadlessDevice() override;

    /// 1 June 2026, 12:00 UTC.
    static constexpr std::int64_t FIRST_MOMENT = 1'780'315'200'000;

    void AdvanceClock(double seconds);
    void SetClock(std::int64_t unixMilliseconds, int utcOffsetMinutes = 0);
    /// From then on the zone is an hour further ahead.
    void BeginSummerTimeAt(std::int64_t unixMilliseconds);

    /// Where pictures added to the gallery land, inside the data folder.
    std::string GalleryFolder() const;
    OffscreenDisplay& Offscreen();
    /// From then on results of other threads reach the game as soon as they are there, as on a player's
    /// device: for measuring frames in real time.
    void SeeResultsAtOnce() { pacing.reset(); }
    void KeepAwake(bool awake) override { keptAwake = awake; }

    std::vector<JournalEntry> journal;
    bool keptAwake = false;
    std::string analyticsUserId;
    Properties analyticsUserProperties;

    /// What the outside services answer.
    Sharing::Permission permissionWhenChecked = Sharing::Permission::Granted;
    Sharing::Permission permissionWhenRequested = Sharing::Permission::Granted;
    bool galleryWorks = true;

private:
    /// Since the device was made, whatever its calendar says.
    double playedSeconds = 0;
    std::optional<Pacing> pacing{std::in_place, playedSeconds};
};

}  // namespace platform
