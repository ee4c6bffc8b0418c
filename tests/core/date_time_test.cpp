/*
 * Checks how dates are read, written and counted, with most cases at the edges: leap days,
 * midnight, the turn of a year and the limits of the range.
 */
#include "core/date_time.h"

#include <gtest/gtest.h>

#include <limits>

namespace quillory {
namespace {

TEST(DateTime, ReadsOnlyRealDatesInTheStoredPattern) {
    EXPECT_EQ(DateTime::Parse("02/29/2024 23:59:58"), DateTime(2024, 2, 29, 23, 59, 58));
    // Among these are a missing leading zero, a leap day in 2023, month 13, year 0, hour 24, a
    // trailing space and a minus sign.
    for (const char* text :
         {"", "2/9/2024 10:00:00", "02/29/2023 10:00:00", "13/01/2024 10:00:00", "01/01/0000 10:00:00",
          "01/01/2024 24:00:00", "01/01/2024 10:00:00 ", "2024-01-01 10:00:00", "01/01/2024 10:-1:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, FillsInPatterns) {
    const auto moment = DateTime::FromUnixMilliseconds(1'493'845'687'042);
    EXPECT_EQ(moment.ToString(), "05/03/2017 21:08:07");
    EXPECT_EQ(moment.ToString("MM/dd/yyyy hh:mm:ss.fff tt"), "05/03/2017 09:08:07.042 PM");
    // The pattern hh runs on twelve hours, so midnight is written as 12.
    EXPECT_EQ(moment.Date().ToString("yyyy-MM-ddThh:mm:ss"), "2017-05-03T12:00:00");
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
}

TEST(DateTime, CarriesAcrossYearsAndStopsAtItsLimits) {
    const DateTime eve(2023, 12, 31, 23, 59, 59);
    EXPECT_EQ(eve.AddSeconds(1), DateTime(2024, 1, 1));
    // From one second before 2024, January and February make 31 + 29 = 60 full days; the spare
    // second is dropped.
    EXPECT_EQ((DateTime(2024, 3, 1) - eve).Days(), 60);
    // Out of range values stop at the limit and do not wrap around.
    EXPECT_EQ(eve.AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixMilliseconds(std::numeric_limits<std::int64_t>::max()).Year(), 9999);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(std::numeric_limits<std::int64_t>::min()), DateTime());
}

}  // namespace
}  // namespace quillory
