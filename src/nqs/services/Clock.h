// The injectable clock: the game data and the pet model take every "now" from
// one, so tests can substitute time. Both clocks read the process's one time
// source (qvzorb::TimeSource), so a test or the host that sets it moves them.
#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace NQS {

class Clock {
public:
    virtual boost::posix_time::ptime getLocalTime() = 0;
    virtual boost::posix_time::ptime getUniversalTime() = 0;
    virtual ~Clock() = default;
};

// Whole seconds.
class SecondResolutionClock : public Clock {
public:
    boost::posix_time::ptime getLocalTime() override;
    boost::posix_time::ptime getUniversalTime() override;
};

// With the sub-second part of the time source (milliseconds here).
class MicrosecResolutionClock : public Clock {
public:
    boost::posix_time::ptime getLocalTime() override;
    boost::posix_time::ptime getUniversalTime() override;
};

} // namespace NQS
