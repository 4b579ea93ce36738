// The one source of wall-clock time for the whole library. Every read of "now"
// (the C library's time and local time, Boost clocks) goes through here, so
// tests and the host can set the clock and let hours or days pass at once.
// Production reads the real clock. Safe to call from any thread.
#pragma once

#include <cstdint>
#include <ctime>

namespace qvzorb {

class TimeSource {
public:
    // Seconds since the epoch (UTC), whole.
    static std::time_t now();
    // Milliseconds since the epoch (UTC).
    static std::int64_t nowMilliseconds();

    // Freezes the clock at the given time; it moves only by advance() or set().
    static void set(std::time_t secondsSinceEpoch);
    static void setMilliseconds(std::int64_t millisecondsSinceEpoch);
    // Moves a set clock forward (or back, for a negative amount); a clock that
    // follows the real time is first frozen at the real now.
    static void advance(double seconds);
    // Back to the real clock.
    static void useSystemClock();
    static bool isSet();

    // Broken-down local time (the process's time zone) and universal time of
    // a moment; thread-safe replacements for localtime and gmtime.
    static std::tm localTime(std::time_t secondsSinceEpoch);
    static std::tm universalTime(std::time_t secondsSinceEpoch);
};

} // namespace qvzorb
