/*
 * Turns the process's time source into boost ptime values, in local or universal time. Both clocks
 * build the date and time from whole seconds through a calendar structure. That structure holds no
 * fraction, so the finer clock splits a millisecond count first and adds the remainder afterwards.
 */
#include "nqs/services/Clock.h"

#include "core/time/TimeSource.h"

#include <boost/date_time/posix_time/conversion.hpp>

#include <cstdint>

namespace NQS {

namespace {

using boost::posix_time::ptime;

ptime local(std::time_t seconds) { return boost::posix_time::ptime_from_tm(qvzorb::TimeSource::localTime(seconds)); }

ptime universal(std::time_t seconds) {
    return boost::posix_time::ptime_from_tm(qvzorb::TimeSource::universalTime(seconds));
}

// Whole seconds and the milliseconds past them, for any sign of the time.
void split(std::int64_t milliseconds, std::time_t& seconds, std::int64_t& rest) {
    std::int64_t s = milliseconds / 1000;
    std::int64_t r = milliseconds % 1000;
    // Division truncates toward zero, so -1 ms arrives here as s = 0 and r = -1. The correction
    // makes it second -1 plus 999 ms, which keeps rest within 0 to 999.
    if (r < 0) {
        r += 1000;
        --s;
    }
    seconds = static_cast<std::time_t>(s);
    rest = r;
}

} // namespace

ptime SecondResolutionClock::getLocalTime() { return local(qvzorb::TimeSource::now()); }

ptime SecondResolutionClock::getUniversalTime() { return universal(qvzorb::TimeSource::now()); }

ptime MicrosecResolutionClock::getLocalTime() {
    std::time_t seconds;
    std::int64_t rest;
    split(qvzorb::TimeSource::nowMilliseconds(), seconds, rest);
    return local(seconds) + boost::posix_time::milliseconds(rest);
}

ptime MicrosecResolutionClock::getUniversalTime() {
    std::time_t seconds;
    std::int64_t rest;
    split(qvzorb::TimeSource::nowMilliseconds(), seconds, rest);
    return universal(seconds) + boost::posix_time::milliseconds(rest);
}

} // namespace NQS
