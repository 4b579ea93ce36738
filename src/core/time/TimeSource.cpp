#include "core/time/TimeSource.h"

#include "core/testing/ResetForTests.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace qvzorb {
namespace {

// INT64_MIN means "follow the real clock"; anything else is the set time in
// ms, always between kEarliestMs and kLatestMs.
constexpr std::int64_t kSystem = INT64_MIN;
constexpr std::int64_t kEarliestMs = static_cast<std::int64_t>(TimeSource::kEarliestSeconds) * 1000;
constexpr std::int64_t kLatestMs = static_cast<std::int64_t>(TimeSource::kLatestSeconds) * 1000;
std::atomic<std::int64_t> g_setMilliseconds{kSystem};

std::int64_t clampMs(std::int64_t ms) { return ms < kEarliestMs ? kEarliestMs : ms > kLatestMs ? kLatestMs : ms; }

// Back to the real clock, as at load.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::core, "qvzorb::TimeSource",
                                        [] { g_setMilliseconds.store(kSystem); });

std::int64_t systemMilliseconds() {
    using namespace std::chrono;
    return clampMs(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Whole seconds, rounding towards minus infinity, so times before the epoch
// stay ordered. ms is within the clock's range, so nothing overflows.
std::time_t floorSeconds(std::int64_t ms) {
    return static_cast<std::time_t>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
}

} // namespace

std::int64_t TimeSource::nowMilliseconds() {
    std::int64_t set = g_setMilliseconds.load();
    return set == kSystem ? systemMilliseconds() : set;
}

std::time_t TimeSource::now() { return floorSeconds(nowMilliseconds()); }

void TimeSource::set(std::time_t secondsSinceEpoch) {
    std::time_t seconds = std::clamp(secondsSinceEpoch, kEarliestSeconds, kLatestSeconds);
    g_setMilliseconds.store(static_cast<std::int64_t>(seconds) * 1000);
}

void TimeSource::setMilliseconds(std::int64_t millisecondsSinceEpoch) {
    g_setMilliseconds.store(clampMs(millisecondsSinceEpoch));
}

void TimeSource::advance(double seconds) {
    if (std::isnan(seconds)) {
        return;
    }
    // In double first: a step of any size lands at an end of the range
    // rather than overflowing.
    double target = static_cast<double>(nowMilliseconds()) + seconds * 1000.0;
    target = std::clamp(target, static_cast<double>(kEarliestMs), static_cast<double>(kLatestMs));
    setMilliseconds(static_cast<std::int64_t>(std::llround(target)));
}

void TimeSource::useSystemClock() { g_setMilliseconds.store(kSystem); }

bool TimeSource::isSet() { return g_setMilliseconds.load() != kSystem; }

std::tm TimeSource::localTime(std::time_t secondsSinceEpoch) {
    std::tm result{};
    localtime_r(&secondsSinceEpoch, &result);
    return result;
}

std::tm TimeSource::universalTime(std::time_t secondsSinceEpoch) {
    std::tm result{};
    gmtime_r(&secondsSinceEpoch, &result);
    return result;
}

} // namespace qvzorb
