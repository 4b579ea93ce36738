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
    // The moments the clock gives, in seconds since the epoch (UTC): the
    // years the date library can hold (1400 to 9999) less one at each end,
    // so that the game's date arithmetic on "now" (next year's holiday, a
    // restock time, the day before) stays inside them too.
    static constexpr std::time_t kEarliestSeconds = -17955907200; // 1401-01-01 00:00:00
    static constexpr std::time_t kLatestSeconds = 253370764799;   // 9998-12-31 23:59:59

    // Seconds since the epoch (UTC), whole.
    static std::time_t now();
    // Milliseconds since the epoch (UTC).
    static std::int64_t nowMilliseconds();

    // Freezes the clock at the given time; it moves only by advance() or set().
    // A time outside kEarliestSeconds..kLatestSeconds is held at the nearer
    // end, as is an advance past one (a NaN step is ignored).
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
