/*
 * Builds a device that runs without window, speaker or real time. Its clock moves only when told
 * to, painting goes to an offscreen display, and sounds, links, mails, gallery copies, analytics
 * events and scheduled reminders become entries in one journal, in the order in which they happen.
 * The parts hold references to the device or its journal, so they must not be used after it is
 * gone.
 */
#include "platform/headless/headless_device.h"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/log.h"
#include "platform/sound_length.h"
#include "platform/stored_reminders.h"

namespace platform {
namespace {

using Journal = std::vector<JournalEntry>;

class ManualClock : public Clock {
public:
    // Rounds the running sum and not each step, so short steps aren't lost: three of 0.4 ms make 1
    // ms.
    std::int64_t UnixMilliseconds() const override { return start + std::llround(elapsedSeconds * 1000); }
    int UtcOffsetMinutesAt(std::int64_t moment) const override {
        // From `summerStart` on, an hour is added: an offset of 60 minutes becomes 120. It depends
        // on the moment asked about, not on the current time.
        return offsetMinutes + (moment >= summerStart ? 60 : 0);
    }

    std::int64_t start = 0;
    double elapsedSeconds = 0;
    int offsetMinutes = 0;
    // So late that no practical moment reaches it, which means no summer time until
    // BeginSummerTimeAt is called.
    std::int64_t summerStart = INT64_MAX;
};

class JournalAudio : public Audio {
public:
    explicit JournalAudio(Journal& journal) : journal(journal) {}

    float Length(const std::string& sound) override { return SoundLength(sound); }

    Voice Play(const std::string& sound, float volume, bool loop) override {
        const Properties details{{"volume", fmt::format("{}", volume)}, {"loop", fmt::format("{}", loop)}};
        // The journal names a sound without folder and extension: "sounds/tap.ogg" is entered as
        // "tap".
        journal.push_back({"sound", std::filesystem::path(sound).stem(), details});
        // Voices count up from 1, so 0 is not handed out here and each sound gets a number of its
        // own.
        return ++lastVoice;
    }
    void SetVolume(Voice, float) override {}
    void SetPaused(Voice, bool) override {}
    void Stop(Voice) override {}

private:
    Journal& journal;
    Voice lastVoice = 0;
};

class JournalSharing : public Sharing {
public:
    explicit JournalSharing(HeadlessDevice& device) : device(device) {}

    void OpenUrl(const std::string& url) override { device.journal.push_back({"url", url, {}}); }

    void MailPicture(const std::string& subject, const std::string& path) override {
        device.journal.push_back({"mail", subject, {{"path", path}}});
    }

    bool AddToGallery(const std::string& path, const std::string& name) override {
        // With `galleryWorks` off nothing is copied, but the attempt is still journaled. The entry
        // comes after the copy because it records the outcome.
        const bool saved = device.galleryWorks && CopyToGallery(device.GalleryFolder(), path, name);
        device.journal.push_back({"gallery", name, {{"path", path}, {"saved", fmt::format("{}", saved)}}});
        return saved;
    }

    // The permission's name is ignored. Checking and requesting answer from separate fields, so a
    // refused check can be followed by a granted request.
    Permission CheckPermission(const std::string&) override { return device.permissionWhenChecked; }
    Permission RequestPermission(const std::string&) override { return device.permissionWhenRequested; }

private:
    HeadlessDevice& device;
};

class JournalAnalytics : public Analytics {
public:
    explicit JournalAnalytics(HeadlessDevice& device) : device(device) {}

    void SetUserId(const std::string& id) override { device.analyticsUserId = id; }
    void SetUserProperties(const Properties& properties) override {
        device.analyticsUserProperties = properties;
    }

    void Record(Service service, const std::string& event, const EventProperties& properties) override {
        const auto asText = [](const auto& plain) { return fmt::format("{}", plain); };
        Properties details;
        // The value may hold one of several types; the generic lambda formats whichever it is. The
        // service is added last, after the event's own properties.
        for (const auto& [name, value] : properties) details.emplace_back(name, std::visit(asText, value));
        details.emplace_back("service", NameOf(service));
        device.journal.push_back({"analytics", event, details});
    }

private:
    HeadlessDevice& device;
};

class JournalReminders : public StoredReminders {
public:
    explicit JournalReminders(HeadlessDevice& device)
        : StoredReminders(*device.data, *device.clock), journal(device.journal) {}

    void Schedule(const Reminder& reminder) override {
        // Stored first, so that a reminder whose storing throws leaves no entry in the journal.
        StoredReminders::Schedule(reminder);
        const Properties details{{"id", std::to_string(reminder.id)},
                                 {"channel", reminder.channel},
                                 {"text", reminder.text},
                                 {"fireUnixSeconds", std::to_string(reminder.fireUnixSeconds)}};
        journal.push_back({"notification", reminder.title, details});
    }

private:
    // A due reminder only goes to the log; the journal tells of scheduling, not of showing.
    void Show(const Reminder& reminder, const Channel&) override { Log("Reminder {} is due", reminder.id); }

    Journal& journal;
};

}  // namespace

HeadlessDevice::HeadlessDevice(DeviceOptions options) : Device(std::move(options)) {
    // The clock has to exist before SetClock, which writes to it, and before the reminders, which
    // take a reference to it and to `data`.
    clock = std::make_unique<ManualClock>();
    SetClock(FIRST_MOMENT);
    display = OffscreenDisplay::Create(screen.width, screen.height);
    audio = std::make_unique<JournalAudio>(journal);
    sharing = std::make_unique<JournalSharing>(*this);
    analytics = std::make_unique<JournalAnalytics>(*this);
    reminders = std::make_unique<JournalReminders>(*this);
}

HeadlessDevice::~HeadlessDevice() = default;

void HeadlessDevice::AdvanceClock(double seconds) {
    // This cast, like those below, relies on the constructor having made the clock a ManualClock.
    // Putting another kind in its place would break them.
    static_cast<ManualClock&>(*clock).elapsedSeconds += seconds;
    playedSeconds += seconds;
}

void HeadlessDevice::SetClock(std::int64_t unixMilliseconds, int utcOffsetMinutes) {
    auto& manual = static_cast<ManualClock&>(*clock);
    manual.start = unixMilliseconds;
    // The steps so far belonged to the old start, so they are dropped. `playedSeconds` and the
    // start of summer time stay as they are.
    manual.elapsedSeconds = 0;
    manual.offsetMinutes = utcOffsetMinutes;
}

void HeadlessDevice::BeginSummerTimeAt(std::int64_t unixMilliseconds) {
    static_cast<ManualClock&>(*clock).summerStart = unixMilliseconds;
}

std::string HeadlessDevice::GalleryFolder() const {
    // Only names the folder; the first picture copied there creates it.
    return data->Path("gallery");
}

OffscreenDisplay& HeadlessDevice::Offscreen() {
    return static_cast<OffscreenDisplay&>(*display);
}

}  // namespace platform
