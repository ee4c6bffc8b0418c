/*
 * Plans reminders as offsets from this evening: a target hour becomes seconds from now, and a
 * random shift and a period are added. Replace then cancels whatever holds the id and schedules
 * the new reminder. Times stay relative until sendNotification turns them into Unix seconds,
 * corrected for a clock change on the way. A free-pack period kept in the preferences alters the
 * wording and can have a further reminder scheduled.
 */
#include "services/local_notification_controller.h"

#include "core/constants.h"
#include "core/date_time.h"
#include "core/model/configuration.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/outside.h"
#include "platform/preferences.h"

namespace quillory {

namespace {

constexpr const char* CHANNEL_ID = "QLR_Notification_Channel";
constexpr const char* TEST_TEXT = "Test local notification";
constexpr int REMINDER_HOUR = 19;
constexpr int FREE_PACK_HOUR = 21;

platform::Reminders& Scheduler() {
    return *platform::Device::Current().reminders;
}

/// Negative when that hour of today has passed.
int SecondsUntil(int hour, DateTime now) {
    // For hour 19, 17:45:10 gives (2 * 60 - 45) * 60 - 10 = 4490, and 20:30:15 gives -5415.
    return ((hour - now.Hour()) * 60 - now.Minute()) * 60 - now.Second();
}

/// The moment at which the local clock will show `seconds` more than now, even if it is put on or back first.
std::int64_t UnixSecondsAfter(int seconds) {
    const platform::Clock& clock = *platform::Device::Current().clock;
    const DateTime due = DateTime::UtcNow().AddSeconds(seconds);
    // If the clock goes forward an hour before the due moment, this is 60 and the reminder fires
    // 60 minutes sooner in real time, so that it still shows the intended hour. When the clock
    // goes back, the value is negative and the moment moves later.
    const int minutesPutOn = clock.UtcOffsetMinutesAt(due.UnixMilliseconds()) - clock.UtcOffsetMinutes();
    return due.AddMinutes(-minutesPutOn).UnixMilliseconds() / 1000;
}

/// Whether a free-pack period, which an earlier install may have left, has more than `days` to run.
bool FreePackOutlasts(int days, DateTime now) {
    const auto start = DateTime::Parse(platform::Prefs().GetString(QLConstants::FREE_PACK_DOWNLOAD_TIME));
    const double length = platform::Prefs().GetInt(QLConstants::FREE_PACK_REMAINING_DAYS);
    // With a length of 3 and `days` of 1, this holds until two days have passed since the start. A
    // start time that cannot be parsed counts as no period.
    return start && (now - *start).TotalDays() < length - days;
}

}  // namespace

void QLLocalNotificationController::Start() {
    // The id must match the channel that sendNotification names.
    Scheduler().RegisterChannel({.id = CHANNEL_ID,
                                 .name = "Quillory",
                                 .description = "Quillory notifications",
                                 .highImportance = true});
}

void QLLocalNotificationController::DailyNotifications() {
    using namespace QLConstants;
    using Texts = QLConfigurationModel;

    const DateTime now = DateTime::Now();
    // Drawn once and shared, so that the reminders keep their distance from one another.
    const int shift = RandomRange(-RANDOM_PERIOD, RANDOM_PERIOD);
    // This may be negative late in the day; the period added to it below moves the reminder to a
    // later evening.
    const int evening = SecondsUntil(REMINDER_HOUR, now) + shift;

    Replace(evening + ONE_DAY_PERIOD, ONE_DAY_ID, ONE_DAY_TITLE,
            FreePackOutlasts(1, now) ? Texts::freePuzzleNotification : Texts::oneDayNotification);
    if (FreePackOutlasts(2, now)) {
        // While the two share an id, the two-day reminder takes this one's place.
        Replace(SecondsUntil(FREE_PACK_HOUR, now) + shift + TWO_DAY_PERIOD, TWO_DAY_NEXT_ID,
                TWO_DAY_NEXT_TITLE, Texts::freePuzzleNotification);
    }
    Replace(evening + TWO_DAY_PERIOD, TWO_DAY_ID, TWO_DAY_TITLE, Texts::twoDayNotification);
    Replace(evening + WEEK_PERIOD, WEEK_ID, WEEK_TITLE, Texts::oneWeekNotification);
    Replace(evening + FORTNIGHT_PERIOD, FORTNIGHT_ID, FORTNIGHT_TITLE, Texts::fortnightNotification);
}

void QLLocalNotificationController::TestNotification(int time, int id) {
    Replace(time, id, TEST_TEXT, TEST_TEXT);
}

void QLLocalNotificationController::Replace(int time, int id, const std::string& title,
                                            const std::string& text) {
    cancelNotification(id);
    sendNotification(time, id, title, text);
}

void QLLocalNotificationController::cancelNotification(int id) {
    try {
        Scheduler().Cancel(id);
    } catch (const std::exception& failure) {
        // A failed cancel is swallowed here, so Replace still goes on to schedule.
        Log("Exception : {}", failure.what());
    }
}

void QLLocalNotificationController::sendNotification(int time, int id, const std::string& title,
                                                     const std::string& text) {
    // The due time is worked out inside the try as well, so a standard exception from that is also
    // logged.
    try {
        Scheduler().Schedule({.id = id,
                              .channel = CHANNEL_ID,
                              .title = title,
                              .text = text,
                              .smallIcon = "icon_48",
                              .largeIcon = "icon_192",
                              .fireUnixSeconds = UnixSecondsAfter(time)});
    } catch (const std::exception& failure) {
        LogError("Exception : {}", failure.what());
    }
}

}  // namespace quillory
