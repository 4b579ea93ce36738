/*
 * Works out play time from stored timestamps instead of a running clock. The values live in
 * UserDataService under string keys; the object itself has no state. Going to the background adds
 * the stretch since AppStartTime to gameDuration. Coming back starts a new stretch and books the
 * absence under the scene and session keys. The two transitions must alternate, or a stretch is
 * counted twice.
 */
#include "nqs/services/TimeTracking.h"

#include "core/time/TimeSource.h"
#include "core/log/qvLog.h"
#include "nqs/services/UserDataService.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace NQS {

namespace {

std::int64_t now() { return static_cast<std::int64_t>(qvzorb::TimeSource::now()); }

// An absent or non-numeric value reads as 0.
std::int64_t number(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

std::int64_t read(const char* key) { return number(UserDataService::instance()->get(key)); }

void write(const char* key, std::int64_t value) { UserDataService::instance()->put(key, std::to_string(value)); }

// Clamps instead of letting the cast change the value: 3000000000 becomes 2147483647.
int narrow(std::int64_t value) {
    if (value > INT32_MAX) {
        return INT32_MAX;
    }
    if (value < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<int>(value);
}

// Seconds since the time under startKey less the background seconds under
// backgroundKey; -1 when either is absent.
int foregroundSeconds(const char* startKey, const char* backgroundKey) {
    UserDataService* data = UserDataService::instance();
    std::string started = data->get(startKey);
    std::string background = data->get(backgroundKey);
    if (started.empty() || background.empty()) {
        return -1;
    }
    // With a start at 1000, 200 background seconds and a present time of 1500, this gives 300.
    return narrow(now() - number(started) - number(background));
}

} // namespace

TimeTracking* TimeTracking::instance() {
    static TimeTracking* tracking = new TimeTracking();
    return tracking;
}

void TimeTracking::setAppStartTime() {
    write("AppStartTime", now());
    UserDataService::instance()->save();
}

void TimeTracking::setSessionStartTime() {
    UserDataService* data = UserDataService::instance();
    std::int64_t t = now();
    write("sessionStarted", t);
    data->put("sessionBackgroundTime", "0");
    data->save();
    // The shell must have counted the current session before this call, or the first-session
    // values are not set.
    if (read("numOfSessions") == 1) {
        write("firstTimeOfUsingApp", t);
        data->put("gameDuration", "0");
    }
}

void TimeTracking::setAppEnterBackground() {
    std::int64_t t = now();
    std::string text = std::to_string(t);
    UserDataService::instance()->put("backgroundTime", text);
    qvLog(QvLogLevel::Debug, "QV", "TimeTracking::setAppEnterBackground backgroud time %ld %s", static_cast<long>(t),
          text.c_str());
    // With 120 seconds stored, AppStartTime 1000 and t 1300, the new total is 420.
    write("gameDuration", read("gameDuration") + t - read("AppStartTime"));
    UserDataService::instance()->save();
}

void TimeTracking::setAppEnterForeground() {
    // Comes before the early return, so a new play stretch starts even when the length of the
    // absence is unknown. Moving AppStartTime also keeps the absence out of gameDuration.
    setAppStartTime();
    UserDataService* data = UserDataService::instance();
    std::string background = data->get("backgroundTime");
    if (background.empty()) {
        // Counting from the epoch would add decades of absence.
        return;
    }
    std::int64_t away = now() - number(background);
    // Absences add up: one of 200 seconds and one of 50 raise both totals by 250.
    write("sceneBackgroundTime", read("sceneBackgroundTime") + away);
    write("sessionBackgroundTime", read("sessionBackgroundTime") + away);
    data->save();
}

std::string TimeTracking::getBackgroundTime() { return UserDataService::instance()->get("backgroundTime"); }

int TimeTracking::getSessionDuration() { return foregroundSeconds("sessionStarted", "sessionBackgroundTime"); }

int TimeTracking::getSceneDuration() { return foregroundSeconds("sceneStartTime", "sceneBackgroundTime"); }

int TimeTracking::getGameDuration() {
    UserDataService* data = UserDataService::instance();
    std::string played = data->get("gameDuration");
    std::string started = data->get("AppStartTime");
    if (played.empty() || started.empty()) {
        return -1;
    }
    // Seconds are summed before the division, so no part minute is lost early: 420 stored plus 80
    // since the start make 500 seconds, or 8 minutes.
    return narrow((number(played) + now() - number(started)) / 60);
}

std::string TimeTracking::getLocalTimeDayHourFormat() {
    std::tm local = qvzorb::TimeSource::localTime(qvzorb::TimeSource::now());
    char day[15] = {};
    std::strftime(day, sizeof day, "%A", &local);
    // Room for two digits and the terminating zero.
    char hour[3] = {};
    std::strftime(hour, sizeof hour, "%H", &local);
    return std::string(day) + "_" + " Hour: " + hour;
}

} // namespace NQS
