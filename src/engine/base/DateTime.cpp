/*
 * Treats a date as a count of seconds since 1970 and works out its calendar fields on demand.
 * Calendar supplies the present, either from the system or from a virtual calendar that
 * SetLocalNow starts and that then advances with the game's real-time clock. Local times are UTC
 * counts shifted by the zone's offset.
 */
#include "engine/base/DateTime.h"

#include <chrono>
#include <ctime>

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"

namespace torvane {
namespace {

namespace chrono = std::chrono;

struct VirtualCalendar {
    int64_t unixTimeWhenSet = 0;
    double realTimeWhenSet = 0;
    int secondsEastOfUtc = 0;
};

// While this is set, it replaces both the system's time and its time zone.
std::optional<VirtualCalendar> virtualCalendar;

chrono::year_month_day CivilDate(DateTime time) {
    return chrono::sys_days(chrono::days(time.Date().SecondsSince1970() / DateTime::kSecondsPerDay));
}

/// Empty unless every piece is a number.
std::vector<int> ParseNumbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, separator)) {
        const std::optional<int> number = ParseInt(piece);
        // One bad piece discards all, so the check of the sizes in Parse rejects the text.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

DateTime DateTime::FromSeconds(int64_t secondsSince1970) {
    DateTime time;
    time.m_Seconds = secondsSince1970;
    return time;
}

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Checked before chrono sees them, as its month and day types hold just small numbers.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;

    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches days that the month lacks: 29 February passes for 2024 but not for 2023.
    if (!date.ok()) return std::nullopt;
    return DateTime()
        .AddDays(chrono::sys_days(date).time_since_epoch().count())
        .AddSeconds(hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    const size_t gap = text.find_first_of(" T");
    const std::string_view dateText = text.substr(0, gap);
    const std::vector<int> date = ParseNumbers(ReplaceAll(dateText, "-", "/"), '/');
    // A date alone means midnight, and seconds may be left out: 07:08 becomes 07:08:00.
    std::vector<int> time = gap == text.npos ? std::vector{0, 0} : ParseNumbers(text.substr(gap + 1), ':');
    if (time.size() == 2) time.push_back(0);
    if (date.size() != 3 || time.size() != 3) return std::nullopt;

    // The place of the first separator tells the order. In 2024-05-06 it is at 4, so the year
    // leads; in 5/6/2024 it is at 1, which is read as month, day, year.
    const bool yearFirst = dateText.find_first_of("-/") > 2;
    return yearFirst ? From(date[0], date[1], date[2], time[0], time[1], time[2])
                     : From(date[2], date[0], date[1], time[0], time[1], time[2]);
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).day()));
}

int DateTime::SecondOfDay() const {
    // The remainder of a negative count is negative, so a day is added and wrapped again: one
    // second before 1970 gives the last second of a day, not -1.
    return static_cast<int>((m_Seconds % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay);
}

std::string DateTime::ToShortDate() const {
    return fmt::format("{}/{}/{:04}", Month(), Day(), Year());
}

std::string DateTime::ToText() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int64_t Calendar::UnixTime() {
    if (!virtualCalendar) return std::time(nullptr);
    // The fraction is cut off, so 2.9 s after the setting the time has moved by 2.
    return virtualCalendar->unixTimeWhenSet +
           static_cast<int64_t>(Clock::PreciseRealTime() - virtualCalendar->realTimeWhenSet);
}

DateTime Calendar::UtcNow() {
    return DateTime::FromSeconds(UnixTime());
}
DateTime Calendar::LocalNow() {
    return ToLocal(UnixTime());
}

DateTime Calendar::ToLocal(int64_t unixTime) {
    const DateTime utc = DateTime::FromSeconds(unixTime);
    if (virtualCalendar) return utc.AddSeconds(virtualCalendar->secondsEastOfUtc);

    const std::time_t time = unixTime;
    std::tm local{};
    // The offset is the one in force at that moment, daylight saving included. If the conversion
    // fails, the time stays in UTC.
    return localtime_r(&time, &local) ? utc.AddSeconds(local.tm_gmtoff) : utc;
}

void Calendar::SetLocalNow(DateTime now, int secondsEastOfUtc) {
    // Stored as UTC: noon with an offset of 3600 is kept as 11:00, and ToLocal adds the hour back.
    virtualCalendar = {now.SecondsSince1970() - secondsEastOfUtc, Clock::PreciseRealTime(), secondsEastOfUtc};
}

void Calendar::UseSystemTime() {
    virtualCalendar.reset();
}

}  // namespace torvane
