/// A date and time of day on the Gregorian calendar, to the millisecond. It carries no time zone: whoever
/// holds one knows whether it is UTC or local.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillory {

/// The distance between two moments.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    /// The parts of "2 days, 03:04:05", each with the sign of the whole.
    int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// Arithmetic stops at MinValue and MaxValue, so no number from outside can overflow it.
class DateTime {
public:
    /// How the catalogue and the preferences write a date.
    static constexpr const char* STORED_PATTERN = "MM/dd/yyyy HH:mm:ss";

    /// The minimum: 1 January of year 1, 00:00:00.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// The device's clock, in its own zone and in UTC.
    static DateTime Now();
    static DateTime UtcNow();
    /// None unless the text is a real date in exactly the form of STORED_PATTERN.
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// The midnight that began this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;
    std::int64_t UnixMilliseconds() const;

    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    [[nodiscard]] DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    [[nodiscard]] DateTime AddDays(double days) const { return AddHours(days * 24); }

    /// Fills in yyyy, MMMM, MMM, MM, ddd, dd, d, HH, hh, mm, ss, fff and tt, with English names, and copies
    /// everything else.
    std::string ToString(std::string_view pattern = STORED_PATTERN) const;

    TimeSpan operator-(DateTime earlier) const { return {sinceYearOne - earlier.sinceYearOne}; }
    auto operator<=>(const DateTime&) const = default;

private:
    static DateTime Clamped(std::int64_t sinceYearOne);

    std::int64_t sinceYearOne = 0;  ///< Milliseconds.
};

}  // namespace quillory
