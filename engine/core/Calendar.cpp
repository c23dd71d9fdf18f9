/*
 * Converts between calendar fields and a count of seconds since 1970, and supplies the current
 * local time. AddSeconds goes through that count and back, which is what normalises overflow. Now
 * reads one process-wide state: after SetFixed has stored a start and the game time at that
 * moment, it returns the start plus the game time elapsed since; otherwise it reads the device's
 * clock.
 */
#include "engine/core/Calendar.h"

#include "engine/core/Time.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace Engine {
namespace {

// Days from civil date, after Howard Hinnant's well-known algorithm.
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    // Years are counted from March here, so the leap day comes last and January and February
    // belong to the year before.
    y -= m <= 2;
    // Integer division truncates towards zero, so a negative year is shifted first to land in the
    // 400-year era below it.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 0, 31,
    // 61 and 92 for March to June.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days gathered so far, so that dividing by 365 cannot slip into the next
    // year near its end.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

struct CalendarState {
    bool fixed = false;
    long long fixedEpoch = 0;
    double fixedAtGameTime = 0.0;
};

CalendarState& State()
{
    static CalendarState state;
    return state;
}

} // namespace

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text)
{
    // Exactly "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a space may stand for the T), every field
    // of digits only, and a date that exists: 2026-02-30 and 24:00 are refused, not rolled over.
    if (text.size() != 16 && text.size() != 19)
        return std::nullopt;
    const auto digits = [&](size_t at, size_t count, int& value) {
        value = 0;
        for (size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    LocalDateTime value;
    if (!digits(0, 4, value.year) || text[4] != '-' || !digits(5, 2, value.month) || text[7] != '-' ||
        !digits(8, 2, value.day) || (text[10] != 'T' && text[10] != ' ') || !digits(11, 2, value.hour) ||
        text[13] != ':' || !digits(14, 2, value.minute))
        return std::nullopt;
    if (text.size() == 19 && (text[16] != ':' || !digits(17, 2, value.second)))
        return std::nullopt;
    // The digits were read without a sign, so hour, minute and second need only an upper limit;
    // second stays 0 in the short form.
    if (value.year < 1 || value.month < 1 || value.month > 12 || value.hour > 23 || value.minute > 59 ||
        value.second > 59)
        return std::nullopt;
    static constexpr int DaysInMonth[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool isLeapYear = (value.year % 4 == 0 && value.year % 100 != 0) || value.year % 400 == 0;
    // February has 29 days in 2024 and 2000, but 28 in 1900.
    const int daysInMonth = DaysInMonth[value.month - 1] + (value.month == 2 && isLeapYear ? 1 : 0);
    if (value.day < 1 || value.day > daysInMonth)
        return std::nullopt;
    return value;
}

std::string LocalDateTime::ToString() const
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buffer;
}

std::string LocalDateTime::ToCompactString() const
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", year, month, day, hour, minute, second);
    return buffer;
}

long long LocalDateTime::ToEpochSeconds() const
{
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400LL + hour * 3600LL +
           minute * 60LL + second;
}

LocalDateTime LocalDateTime::FromEpochSeconds(long long seconds)
{
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // Division truncates towards zero, so a moment before 1970 leaves a negative rest. For -1
    // second, day 0 and rest -1 become day -1 and rest 86399: 1969-12-31T23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    LocalDateTime value;
    CivilFromDays(days, value.year, value.month, value.day);
    value.hour = static_cast<int>(rest / 3600);
    value.minute = static_cast<int>(rest % 3600 / 60);
    value.second = static_cast<int>(rest % 60);
    return value;
}

LocalDateTime LocalDateTime::AddSeconds(long long seconds) const
{
    return FromEpochSeconds(ToEpochSeconds() + seconds);
}

LocalDateTime Calendar::Now()
{
    const CalendarState& state = State();
    if (state.fixed) {
        const double elapsed = Time::GameTime() - state.fixedAtGameTime;
        // Only whole elapsed seconds count: 1.9 adds 1. Floor also rounds down if game time falls
        // behind the stored moment, so -0.5 gives -1, not 0.
        return LocalDateTime::FromEpochSeconds(state.fixedEpoch + static_cast<long long>(std::floor(elapsed)));
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec };
}

void Calendar::SetFixed(const LocalDateTime& now)
{
    CalendarState& state = State();
    state.fixed = true;
    state.fixedEpoch = now.ToEpochSeconds();
    // Elapsed time is measured from this reading, so a second call starts afresh from its own
    // moment.
    state.fixedAtGameTime = Time::GameTime();
}

void Calendar::UseSystemClock() { State().fixed = false; }

bool Calendar::IsFixed() { return State().fixed; }

} // namespace Engine
