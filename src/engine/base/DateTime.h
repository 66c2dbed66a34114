#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

/// A date and a time of day as a wall clock shows them: to the second, and without a time zone.
class DateTime {
public:
    static constexpr int64_t kSecondsPerDay = int64_t{24} * 60 * 60;

    /// The start of 1970.
    DateTime() = default;
    static DateTime FromSeconds(int64_t secondsSince1970);
    /// Refuses a date or time that does not exist.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "2019-8-31", "2019/8/31" or "8/31/2019", then perhaps a blank or a 'T' and "23:59" or "23:59:59".
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return SecondOfDay() / 3600; }
    int Minute() const { return SecondOfDay() / 60 % 60; }
    int Second() const { return SecondOfDay() % 60; }
    int64_t SecondsSince1970() const { return m_Seconds; }

    /// The midnight that began this day.
    DateTime Date() const { return AddSeconds(-SecondOfDay()); }
    DateTime AddSeconds(int64_t seconds) const { return FromSeconds(m_Seconds + seconds); }
    DateTime AddDays(int64_t days) const { return AddSeconds(days * kSecondsPerDay); }
    int64_t SecondsSince(DateTime earlier) const { return m_Seconds - earlier.m_Seconds; }

    /// "8/31/2019"
    std::string ToShortDate() const;
    /// "2019-08-31 23:59:59"
    std::string ToText() const;

    auto operator<=>(const DateTime&) const = default;

private:
    int SecondOfDay() const;

    int64_t m_Seconds = 0;
};

/// Today's date and time: the system's, unless a test has set them.
namespace Calendar {

/// Seconds since 1970 in UTC.
int64_t UnixTime();
DateTime UtcNow();
DateTime LocalNow();
DateTime ToLocal(int64_t unixTime);

/// From here on the calendar starts at this local time and runs with the frames.
void SetLocalNow(DateTime now, int secondsEastOfUtc = 0);
void UseSystemTime();

}  // namespace Calendar
}  // namespace torvane
