// Application start, background and foreground times, session start and
// total play time, kept as user-data values (decimal seconds since the epoch
// or decimal durations) so they survive restarts. Driven by the shell: at
// launch setAppStartTime(), then the session counter and
// setSessionStartTime(), then a save; setAppEnterBackground() and
// setAppEnterForeground() around each absence. "now" is the time source's.
#pragma once

#include <string>

namespace NQS {

class TimeTracking {
public:
    // Process-wide; created on first use, never destroyed.
    static TimeTracking* instance();
    virtual ~TimeTracking() = default;

    // "AppStartTime" = now; saved.
    void setAppStartTime();
    // "sessionStarted" = now, "sessionBackgroundTime" = 0; saved. On the first
    // session ("numOfSessions" is 1) also "firstTimeOfUsingApp" = now and
    // "gameDuration" = 0, persisted by the shell's save that follows.
    void setSessionStartTime();
    // "backgroundTime" = now; the play time since "AppStartTime" is added to
    // "gameDuration"; saved.
    void setAppEnterBackground();
    // setAppStartTime(); then the time since "backgroundTime" is added to
    // "sceneBackgroundTime" and "sessionBackgroundTime"; saved. Without a
    // recorded background time nothing is added.
    void setAppEnterForeground();

    std::string getBackgroundTime();
    // Seconds of this session outside the background; -1 before any session.
    int getSessionDuration();
    // Seconds of the current scene outside the background; -1 when unknown.
    int getSceneDuration();
    // Minutes of play in all (whole, rounded down); -1 when unknown.
    int getGameDuration();
    // The local weekday's full name, "_", " Hour: " and the two-digit local
    // hour, such as "Monday_ Hour: 14".
    std::string getLocalTimeDayHourFormat();

private:
    TimeTracking() = default;
};

} // namespace NQS
