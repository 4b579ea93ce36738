#include "core/time/TimeSource.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace qvzorb {
namespace {

// INT64_MIN means "follow the real clock"; anything else is the set time in ms.
constexpr std::int64_t kSystem = INT64_MIN;
std::atomic<std::int64_t> g_setMilliseconds{kSystem};

std::int64_t systemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Whole seconds, rounding towards minus infinity, so times before the epoch
// stay ordered.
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
    g_setMilliseconds.store(static_cast<std::int64_t>(secondsSinceEpoch) * 1000);
}

void TimeSource::setMilliseconds(std::int64_t millisecondsSinceEpoch) {
    g_setMilliseconds.store(millisecondsSinceEpoch == kSystem ? kSystem + 1 : millisecondsSinceEpoch);
}

void TimeSource::advance(double seconds) {
    setMilliseconds(nowMilliseconds() + static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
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
