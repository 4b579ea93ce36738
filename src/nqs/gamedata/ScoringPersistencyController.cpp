/*
 * Turns scores, flags and times into text for the key/value store and back. The public methods
 * join a prefix, an id and a suffix into a key, then hand the work to the storage or to the shared
 * helpers saveTime, loadTime and loadFlag. Number and time loads write to the caller's variable
 * only when the stored text is usable, so a value put there beforehand survives as the default.
 * Nothing is cached here: each load reads the storage again.
 */
#include "nqs/gamedata/ScoringPersistencyController.h"

#include "nqs/gamedata/GameDataSupport.h"
#include "core/log/qvLog.h"
#include "nqs/jni/KeyValueStorage.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace NQS {

namespace {

// Written and compared exactly: any other stored text, "yes" included, reads as false. Changing it
// would turn flags already stored to false.
const char* const kYes = "YES";

// The whole text must be one decimal integer in int's range.
bool parseInteger(const std::string& text, int& value) {
    if (text.empty()) {
        return false;
    }
    // strtol sets errno on overflow but never clears it, so a stale value would reject a good
    // number.
    errno = 0;
    char* end = nullptr;
    long parsed = std::strtol(text.c_str(), &end, 10);
    // "12x" fails because parsing stops at the x. "3000000000" fails the INT_MAX test where long
    // has 64 bits, and through errno where it has 32. value is untouched on failure.
    if (errno != 0 || end == text.c_str() || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

} // namespace

ScoringPersistencyController::ScoringPersistencyController(KeyValueStorage& storage) : m_storage(storage) {}

std::string ScoringPersistencyController::joinedKey(const std::string& prefix, const std::string& id,
                                                    const char* suffix) {
    // Measured up front so that the reserve is exact: "Score." + "coins" + ".SaveTime" needs 6 + 5
    // + 9 = 20 characters.
    const std::size_t suffixLength = std::strlen(suffix);
    std::string key;
    key.reserve(prefix.size() + id.size() + suffixLength);
    key.append(prefix).append(id).append(suffix, suffixLength);
    return key;
}

// Expects a real time: not-a-date-time passes both comparisons below unclamped and has no date to
// print. saveTime turns special values away first.
std::string ScoringPersistencyController::formatTimeStamp(const boost::posix_time::ptime& when) {
    // A time computed from "now" (a restock far ahead) can pass the last date
    // the library holds, and taking its date would throw: such a time is
    // stored as that last (or first) moment.
    const boost::posix_time::ptime first(boost::posix_time::min_date_time);
    const boost::posix_time::ptime last(boost::posix_time::max_date_time);
    const boost::posix_time::ptime time = when < first ? first : when > last ? last : when;
    boost::gregorian::date day = time.date();
    boost::posix_time::time_duration clock = time.time_of_day();
    char text[64];
    // After the clamp the year has four digits and the other fields at most two, so the text is at
    // most 19 characters and fits the buffer.
    std::snprintf(text, sizeof text, "%d %d %d %d %d %d", static_cast<int>(day.year()),
                  static_cast<int>(day.month().as_number()), static_cast<int>(day.day()),
                  static_cast<int>(clock.hours()), static_cast<int>(clock.minutes()),
                  static_cast<int>(clock.seconds()));
    return text;
}

bool ScoringPersistencyController::parseTimeStamp(const std::string& text, boost::posix_time::ptime& time) {
    // Six decimal numbers, each after optional white space, then nothing but
    // white space. Read by hand: the needs read their save times every
    // second, and a string stream costs more than the rest of the read.
    const char* next = text.c_str();
    const char* const end = next + text.size();
    long fields[6] = {};
    for (long& field : fields) {
        char* after = nullptr;
        errno = 0;
        field = std::strtol(next, &after, 10);
        // Too few numbers end here: for "2014 3 7" the fourth strtol consumes nothing and leaves
        // after equal to next.
        if (after == next || errno == ERANGE) {
            return false;
        }
        next = after;
    }
    while (next != end && std::isspace(static_cast<unsigned char>(*next))) {
        ++next;
    }
    // Comparing with end, not with a terminator, also rejects text that has a zero byte in the
    // middle.
    if (next != end) {
        return false;
    }
    const auto [year, month, day, hours, minutes, seconds] = fields;
    // time_duration accepts values beyond these ranges and would carry them over: hour 25 would
    // become 1 o'clock on the next day instead of being refused.
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
        return false;
    }
    // Numbers that do not fit unsigned short become 0 before the cast, which date refuses. A plain
    // cast would wrap year 67550 to 2014 and accept it. "2014-3-7 9 5 0" fails here too, as its
    // month reads as -3.
    try {
        // Throws for a year, month or day that does not form a date.
        boost::gregorian::date date(static_cast<unsigned short>(year < 0 || year > 65535 ? 0 : year),
                                    static_cast<unsigned short>(month < 0 || month > 65535 ? 0 : month),
                                    static_cast<unsigned short>(day < 0 || day > 65535 ? 0 : day));
        time = boost::posix_time::ptime(date, boost::posix_time::time_duration(hours, minutes, seconds));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void ScoringPersistencyController::saveTime(const std::string& key, const boost::posix_time::ptime& time) {
    // A special value has no calendar fields to store. Text already under the key stays, so saving
    // one does not clear an earlier time.
    if (time.is_special()) {
        qvLog(QvLogLevel::Debug, "QV", "ScoringPersistencyController: no time to store under %s", key.c_str());
        return;
    }
    m_storage.writeKeyValue(key, formatTimeStamp(time));
}

// False both for a missing key and for unusable text; time then keeps the caller's value. Bad text
// is left in the store.
bool ScoringPersistencyController::loadTime(const std::string& key, boost::posix_time::ptime& time) {
    std::string text;
    if (!m_storage.readKeyValue(key, text)) {
        return false;
    }
    if (!parseTimeStamp(text, time)) {
        qvLog(QvLogLevel::Debug, "QV", "ScoringPersistencyController: %s holds no valid time (%s); ignored",
              key.c_str(), text.c_str());
        return false;
    }
    return true;
}

void ScoringPersistencyController::loadFlag(const std::string& key, bool& flag) {
    std::string text;
    // A missing key leaves flag as the caller set it, while a present key overwrites it either
    // way.
    if (m_storage.readKeyValue(key, text)) {
        flag = text == kYes;
    }
}

void ScoringPersistencyController::saveScore(const std::string& id, int value) {
    m_storage.writeKeyValue(joinedKey(m_scorePrefix, id, ".Value"), std::to_string(value));
}

// On false, value still holds what the caller passed in, whichever of the two reasons applied.
bool ScoringPersistencyController::loadScore(const std::string& id, int& value) {
    std::string key = joinedKey(m_scorePrefix, id, ".Value");
    std::string text;
    if (!m_storage.readKeyValue(key, text)) {
        return false;
    }
    if (!parseInteger(text, value)) {
        // The score starts again from its initial value: progress is lost,
        // which is worth a line even while logging is switched off.
        qvPrint(QvLogLevel::Warning, "QV",
                "ScoringPersistencyController: %s holds no number (%s); the score falls back to its initial value",
                key.c_str(), text.c_str());
        return false;
    }
    return true;
}

// Removes the value only. The save time and restock time of the same score stay stored.
void ScoringPersistencyController::resetScore(const std::string& id) {
    m_storage.deleteKeyValue(joinedKey(m_scorePrefix, id, ".Value"));
}

void ScoringPersistencyController::saveScoreSaveTime(const std::string& id, const boost::posix_time::ptime& time) {
    saveTime(joinedKey(m_scorePrefix, id, ".SaveTime"), time);
}

bool ScoringPersistencyController::loadScoreSaveTime(const std::string& id, boost::posix_time::ptime& time) {
    return loadTime(joinedKey(m_scorePrefix, id, ".SaveTime"), time);
}

void ScoringPersistencyController::saveRestockTime(const std::string& id, const boost::posix_time::ptime& time) {
    saveTime(joinedKey(m_scorePrefix, id, ".RestockTime"), time);
}

bool ScoringPersistencyController::loadRestockTime(const std::string& id, boost::posix_time::ptime& time) {
    return loadTime(joinedKey(m_scorePrefix, id, ".RestockTime"), time);
}

// The way to clear a restock time, since saveRestockTime ignores special values.
void ScoringPersistencyController::deleteRestockTime(const std::string& id) {
    m_storage.deleteKeyValue(joinedKey(m_scorePrefix, id, ".RestockTime"));
}

// Completion is only ever stored as true; going back to false means deleting the key, as
// resetMilestone does.
void ScoringPersistencyController::saveMilestoneCompletion(const std::string& id) {
    m_storage.writeKeyValue(joinedKey(m_milestonePrefix, id, ".Achieved"), kYes);
}

void ScoringPersistencyController::saveMilestoneRewarded(const std::string& id) {
    m_storage.writeKeyValue(joinedKey(m_milestonePrefix, id, ".Rewarded"), kYes);
}

void ScoringPersistencyController::saveMilestoneProgress(const std::string&, float) {}

void ScoringPersistencyController::saveMilestoneActivationTime(const std::string& id,
                                                               const boost::posix_time::ptime& time) {
    saveTime(joinedKey(m_milestonePrefix, id, ".Activation"), time);
}

void ScoringPersistencyController::loadMilestoneCompletion(const std::string& id, bool& achieved) {
    loadFlag(joinedKey(m_milestonePrefix, id, ".Achieved"), achieved);
}

void ScoringPersistencyController::loadMilestoneRewardStatus(const std::string& id, bool& rewarded) {
    loadFlag(joinedKey(m_milestonePrefix, id, ".Rewarded"), rewarded);
}

// The result of loadTime is dropped, so the caller must pass in a time that already means "never
// activated" to be able to tell that nothing was stored.
void ScoringPersistencyController::loadMilestoneActivationTime(const std::string& id, boost::posix_time::ptime& time) {
    loadTime(joinedKey(m_milestonePrefix, id, ".Activation"), time);
}

// The suffixes must match those used by the save methods above. An activation time left behind
// would still be found by the next loadMilestoneActivationTime.
void ScoringPersistencyController::resetMilestone(const std::string& id) {
    std::string key = buildMilestoneKey(id);
    m_storage.deleteKeyValue(key + ".Rewarded");
    m_storage.deleteKeyValue(key + ".Achieved");
    m_storage.deleteKeyValue(key + ".Activation");
}

} // namespace NQS
