/*
 * Checks the reminders that the game plans with the device when the player leaves. LeaveAt() sets
 * the clock, pauses and resumes the game and returns the pending list, whose times the tests turn
 * back into local time. The entries come in the order of 1, 2, 7 and 15 days, and the tests pick
 * them by index.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/constants.h"
#include "core/date_time.h"
#include "core/model/configuration.h"
#include "platform/preferences.h"
#include "support/menu_steps.h"

namespace quillory {
namespace {

using Reminder = platform::Reminders::Reminder;

/// The device stands west of Greenwich, where an evening is already tomorrow in UTC.
constexpr int ZONE_MINUTES = -7 * 60;

DateTime LocalTimeOf(const Reminder& reminder) {
    // The offset is fixed, so a reminder that falls in summer time reads an hour early here.
    return DateTime::FromUnixMilliseconds(reminder.fireUnixSeconds * 1000).AddMinutes(ZONE_MINUTES);
}

class Reminders : public testing::Test {
protected:
    Reminders() { support::ReachHome(player); }

    std::vector<Reminder> LeaveAt(DateTime local) {
        // Local time minus the offset is UTC: 18:00 at -420 minutes is 01:00 of the next day.
        player->device.SetClock(local.AddMinutes(-ZONE_MINUTES).UnixMilliseconds(), ZONE_MINUTES);
        player->Pause();
        player->Resume();
        return player->device.reminders->Pending();
    }

    support::Player player;
};

TEST_F(Reminders, FallOnTheirEveningsWhateverTheHourAndReplaceTheEarlierOnes) {
    // The assignments set the configured texts and fill in the expected ones at the same time.
    const struct {
        int id, days;
        std::string text;
    } expected[] = {{1, 1, QLConfigurationModel::oneDayNotification = "a day"},
                    {2, 2, QLConfigurationModel::twoDayNotification = "two days"},
                    {7, 7, QLConfigurationModel::oneWeekNotification = "a week"},
                    {15, 15, QLConfigurationModel::fortnightNotification = ""}};
    std::set<TimeSpan> times;
    for (int hour = 0; hour < 24; ++hour) {
        // Each round is 25 hours after the last, so the clock keeps moving forward. For hour 20 it
        // is 12 March 20:59:30, already the 13th in UTC, and the first reminder must still fall on
        // the local evening of the 13th.
        const DateTime now = DateTime(2090, 2, 20, hour, 59, 30).AddDays(hour);
        SCOPED_TRACE(now.ToString());
        const auto pending = LeaveAt(now);

        // The count stays at four through all 24 rounds, because a new plan replaces the old one.
        ASSERT_EQ(pending.size(), std::size(expected));
        for (std::size_t i = 0; i < pending.size(); ++i) {
            const DateTime day = now.Date().AddDays(expected[i].days), due = LocalTimeOf(pending[i]);
            EXPECT_EQ(pending[i].id, expected[i].id);
            EXPECT_EQ(pending[i].text, expected[i].text);
            EXPECT_TRUE(due >= day.AddHours(18.5) && due < day.AddHours(19.5)) << due.ToString();
            EXPECT_EQ(due.TimeOfDay(), LocalTimeOf(pending[0]).TimeOfDay());
        }
        times.insert(LocalTimeOf(pending[0]).TimeOfDay());
    }
    // The time of day is shared within a plan but must vary between plans: more than 12 different
    // ones in 24.
    EXPECT_GT(times.size(), 12u);
}

TEST_F(Reminders, KeepTheirHourWhenTheClocksGoForward) {
    // Midnight UTC on 12 March lies between the reminders of the 9th and the 15th, which are
    // compared below.
    player->device.BeginSummerTimeAt(DateTime(2090, 3, 12).UnixMilliseconds());
    const auto pending = LeaveAt(DateTime(2090, 3, 8, 12));

    ASSERT_EQ(pending.size(), 4u);
    // LocalTimeOf() keeps the winter offset, hence the added hour. Reminders spaced by plain
    // multiples of 24 hours would come out six days and one hour apart.
    const DateTime inWinter = LocalTimeOf(pending[0]), inSummer = LocalTimeOf(pending[2]).AddHours(1);
    EXPECT_EQ(inSummer, inWinter.AddDays(6));
}

TEST_F(Reminders, SurviveARelaunchAndComeWhenDue) {
    const auto planned = LeaveAt(DateTime(2090, 5, 1, 23));
    player.KillAndRelaunch();
    support::ReachHome(player);
    ASSERT_EQ(player->device.reminders->Pending().size(), 4u);

    // One second before the first reminder is due. The wait of 1.1 seconds then passes that
    // moment, and the reminder leaves the list.
    player->device.SetClock((planned[0].fireUnixSeconds - 1) * 1000);
    player->Frame();
    EXPECT_FALSE(player.Logged("Reminder 1 is due"));
    player->Wait(1.1);
    EXPECT_TRUE(player.Logged("Reminder 1 is due"));
    EXPECT_EQ(player->device.reminders->Pending().size(), 3u);
}

TEST_F(Reminders, SpeakOfTheFreePackOnlyWhileItsPeriodLasts) {
    QLConfigurationModel::freePuzzleNotification = "free";
    QLConfigurationModel::oneDayNotification = "a day";
    QLConfigurationModel::twoDayNotification = "two days";
    // The first reminder falls on the evening of 7 May. Six days from noon on 1 May end at noon on
    // the 7th, too early for it, while seven reach the 8th. A start that is no date gives no free
    // period, however many days are set.
    const struct {
        const char* start;
        int days;
        const char* firstText;
    } cases[] = {{"05/01/2090 12:00:00", 6, "a day"},
                 {"05/01/2090 12:00:00", 7, "free"},
                 {"05/01/2090 12:00:00", 30, "free"},
                 {"last Tuesday", 1'000'000, "a day"},
                 {"", 1'000'000, "a day"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.start << " for " << each.days);
        platform::Prefs().SetString(QLConstants::FREE_PACK_DOWNLOAD_TIME, each.start);
        platform::Prefs().SetInt(QLConstants::FREE_PACK_REMAINING_DAYS, each.days);
        const auto pending = LeaveAt(DateTime(2090, 5, 6, 12));

        ASSERT_EQ(pending.size(), 4u);
        EXPECT_EQ(pending[0].text, each.firstText);
        // The second reminder keeps its own text even when the period has weeks to run.
        EXPECT_EQ(pending[1].text, "two days");
    }
}

}  // namespace
}  // namespace quillory
