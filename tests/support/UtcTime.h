// Seconds since the epoch of a UTC date and time, for tests that freeze the
// clock at a chosen moment (the suites run with TZ=UTC, so local time is
// universal time).
#pragma once

#include <boost/date_time/posix_time/posix_time.hpp>

#include <ctime>

namespace testsupport {

inline std::time_t utc(int year, int month, int day, int hours = 0, int minutes = 0, int seconds = 0) {
    boost::posix_time::ptime time(boost::gregorian::date(year, month, day),
                                  boost::posix_time::time_duration(hours, minutes, seconds));
    return static_cast<std::time_t>((time - boost::posix_time::from_time_t(0)).total_seconds());
}

} // namespace testsupport
