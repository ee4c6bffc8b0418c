/*
 * Keeps a moment as one count of milliseconds since 1 January of year 1 and works out calendar
 * parts from it on demand. Constructors, clock readings and arithmetic pass through Clamped, which
 * holds the count between 0 and LAST_MOMENT; the other methods rely on that range. Parse and
 * ToString, with its default pattern, are counterparts, but the stored form has no milliseconds,
 * so a round trip drops them.
 */
#include "core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "platform/clock.h"
#include "platform/device.h"

namespace quillory {

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t DAY = 86'400'000;
constexpr chrono::sys_days YEAR_ONE = chrono::year{1} / 1 / 1;
// The milliseconds from year 1 to 1 January 1970: 719162 days, or 62135596800000. Adding it turns
// Unix time into this class's count.
constexpr std::int64_t UNIX_EPOCH = (chrono::sys_days{} - YEAR_ONE).count() * DAY;
// The last millisecond of 31 December 9999, which keeps the year within the four digits that yyyy
// and Parse use.
constexpr std::int64_t LAST_MOMENT =
    (chrono::sys_days{chrono::year{10000} / 1 / 1} - YEAR_ONE).count() * DAY - 1;

constexpr std::array MONTHS{"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
constexpr std::array WEEKDAYS{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Days() drops the time of day by truncating, which equals rounding down because the count is
// never negative.
chrono::sys_days DayOf(DateTime moment) {
    return YEAR_ONE + chrono::days{(moment - DateTime::MinValue()).Days()};
}

/// What a run of one pattern letter stands for.
std::string Field(DateTime moment, std::string_view run) {
    if (run == "yyyy") return fmt::format("{:04}", moment.Year());
    if (run == "MMMM") return MONTHS[moment.Month() - 1];
    // The first three letters of the full name, so "September" gives "Sep".
    if (run == "MMM") return {MONTHS[moment.Month() - 1], 3};
    if (run == "MM") return fmt::format("{:02}", moment.Month());
    // c_encoding counts from Sunday as 0, which is why WEEKDAYS starts with "Sun".
    if (run == "ddd") return WEEKDAYS[chrono::weekday{DayOf(moment)}.c_encoding()];
    if (run == "dd") return fmt::format("{:02}", moment.Day());
    if (run == "d") return std::to_string(moment.Day());
    if (run == "HH") return fmt::format("{:02}", moment.Hour());
    // Maps 0 to 12, 12 to 12 and 13 to 1: (13 + 11) % 12 + 1 = 1.
    if (run == "hh") return fmt::format("{:02}", (moment.Hour() + 11) % 12 + 1);
    if (run == "mm") return fmt::format("{:02}", moment.Minute());
    if (run == "ss") return fmt::format("{:02}", moment.Second());
    if (run == "fff") return fmt::format("{:03}", moment.TimeOfDay().milliseconds % 1000);
    if (run == "tt") return moment.Hour() < 12 ? "AM" : "PM";
    // Runs that are not known, such as "/", ":" or a single "M", come out as they are.
    return std::string(run);
}

// In SHAPE a 0 stands for any digit and other characters for themselves. A text of another length
// fails as well, so Parse can cut at fixed places afterwards.
bool HasStoredShape(std::string_view text) {
    constexpr std::string_view SHAPE = "00/00/0000 00:00:00";
    return std::ranges::equal(
        text, SHAPE, [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; });
}

// Expects digits only, which HasStoredShape has checked; four at most cannot overflow an int.
int Number(std::string_view digits) {
    int value = 0;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    return value;
}

}  // namespace

// The month must be 1 to 12. A day past the month's end runs on into the next, so 31 April becomes
// 1 May; Parse rejects such dates before it gets here.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year{year} / month / day;
    const std::int64_t seconds = (std::int64_t{hour} * 60 + minute) * 60 + second;
    *this = Clamped((date - YEAR_ONE).count() * DAY + seconds * 1000);
}

DateTime DateTime::Clamped(std::int64_t sinceYearOne) {
    DateTime moment;
    moment.sinceYearOne = std::clamp<std::int64_t>(sinceYearOne, 0, LAST_MOMENT);
    return moment;
}

DateTime DateTime::MaxValue() {
    return Clamped(LAST_MOMENT);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    // The upper limit is applied before the addition, as a huge input would otherwise overflow the
    // sum. Negative inputs cannot, since UNIX_EPOCH is positive.
    return Clamped(std::min(milliseconds, LAST_MOMENT) + UNIX_EPOCH);
}

DateTime DateTime::UtcNow() {
    return FromUnixMilliseconds(platform::Device::Current().clock->UnixMilliseconds());
}

DateTime DateTime::Now() {
    return UtcNow().AddMinutes(platform::Device::Current().clock->UtcOffsetMinutes());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!HasStoredShape(text)) return std::nullopt;
    const auto at = [&](std::size_t start, std::size_t length) { return Number(text.substr(start, length)); };
    const int month = at(0, 2), day = at(3, 2), year = at(6, 4);
    const int hour = at(11, 2), minute = at(14, 2), second = at(17, 2);
    // The calendar library accepts year 0, which lies before MinValue, hence the separate test.
    // ok() knows leap years: 02/29/2024 passes and 02/29/2023 does not.
    const bool real = year > 0 && (chrono::year{year} / month / day).ok();
    if (!real || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned{(chrono::year{year} / month / chrono::last).day()});
}

int DateTime::Year() const {
    return int{chrono::year_month_day{DayOf(*this)}.year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{chrono::year_month_day{DayOf(*this)}.month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{chrono::year_month_day{DayOf(*this)}.day()});
}

DateTime DateTime::Date() const {
    return Clamped(sinceYearOne - TimeOfDay().milliseconds);
}

TimeSpan DateTime::TimeOfDay() const {
    return {sinceYearOne % DAY};
}

// Negative before 1970. The count is taken as UTC, so a value from Now() gives a result that is
// off by the zone's offset.
std::int64_t DateTime::UnixMilliseconds() const {
    return sinceYearOne - UNIX_EPOCH;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN would pass through the clamp, and rounding it gives no defined number.
    if (std::isnan(seconds)) return *this;
    constexpr auto LONGEST = static_cast<double>(LAST_MOMENT);
    // Limiting the step to the whole span first, infinities included, keeps both the rounding and
    // the sum within 64 bits.
    return Clamped(sinceYearOne + std::llround(std::clamp(seconds * 1000, -LONGEST, LONGEST)));
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // Cuts off the longest run of one character: "MM/dd" gives "MM", "/" and "dd". A run has
        // at least one character, so the loop ends.
        const auto run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        text += Field(*this, run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

}  // namespace quillory
