#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A local date and time, as the player's device shows it.
struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Parses "YYYY-MM-DDTHH:MM[:SS]" (a space may stand for the T).
    static std::optional<LocalDateTime> Parse(std::string_view text);
    std::string ToString() const; // "YYYY-MM-DDTHH:MM:SS"
    // "YYYYMMDD-HHMMSS", for names of files and keys that must sort by time.
    std::string ToCompactString() const;

    // Calendar arithmetic that normalises overflow: hour 30 of a day is 06:00 of the next day.
    LocalDateTime AddSeconds(long long seconds) const;
    // Seconds since 1970-01-01T00:00:00 of this local clock (no time zone involved).
    long long ToEpochSeconds() const;
    static LocalDateTime FromEpochSeconds(long long seconds);

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// The injectable local calendar: the device's clock in play; in tests and headless runs a fixed start
// (--now) that moves forward with game time.
class Calendar {
public:
    static LocalDateTime Now();
    // Fixes "now" at the given moment of the current game time; later calls add elapsed game time.
    static void SetFixed(const LocalDateTime& now);
    static void UseSystemClock();
    static bool IsFixed();
};

} // namespace Engine
