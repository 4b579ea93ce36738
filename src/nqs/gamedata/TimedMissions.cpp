/*
 * Keeps the set of active missions as a map of pointers into m_pool, which owns the missions.
 * loadConfiguration fills the pool and restores the set from stored activation times;
 * updateMissions then drops expired missions, discards a set of the wrong size and draws a new
 * one. No timer runs here, so a period ends only when updateMissions is called. The active count
 * must be set before that call: it starts at 0, and with 0 a restored set is reset.
 */
#include "nqs/gamedata/TimedMissions.h"

#include "nqs/gamedata/GameDataConfigurationReader.h"
#include "nqs/gamedata/GameDataSupport.h"
#include "core/log/qvLog.h"
#include "nqs/gamedata/Random.h"
#include "nqs/services/Clock.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <iterator>

namespace NQS {

namespace {

// These values select a kind of period rather than measure it. The monthly one is 31 days, yet the
// period starts on the 1st whatever the month's length; a 30-day duration matches none and is
// treated as a rolling span.
constexpr long kDailySeconds = 86400;
constexpr long kWeeklySeconds = 604800;
constexpr long kMonthlySeconds = 2678400;

} // namespace

// Face

unsigned TimedMissions::getPoolSize() const { return m_internal.getPoolSize(); }
unsigned TimedMissions::getActiveMissionsCount() const { return m_internal.getActiveMissionsCount(); }
void TimedMissions::updateMissions() { m_internal.updateMissions(); }
Milestone* TimedMissions::getFirstActiveMilestone() { return m_internal.getFirstActiveMilestone(); }

Milestone* TimedMissions::getNextActiveMilestone(const Milestone* previous) {
    return m_internal.getNextActiveMilestone(previous);
}

// The set

TimedMissionsInternal::TimedMissionsInternal(const boost::posix_time::time_duration& missionDuration,
                                             ScoresInternal& scores, GameDataPersistencyInterface& persistency,
                                             Clock& clock)
    : m_missionDuration(missionDuration), m_pool(scores, persistency, false), m_clock(clock) {
    gamedata::check(!missionDuration.is_special(), __FILE__, __LINE__, "!missionDuration.is_special()");
}

bool TimedMissionsInternal::loadConfiguration(const engine::Dictionary* root, const std::string& sectionKey) {
    // Restoring into a set that already has entries would mix old missions with those of the new
    // configuration.
    gamedata::check(m_activeMissions.empty(), __FILE__, __LINE__, "m_activeMissions.empty()");
    if (!GameDataConfigurationReader::configureMilestonesFromPlist(m_pool, root, sectionKey)) {
        return false;
    }
    restoreActiveMissions();
    return true;
}

void TimedMissionsInternal::restoreActiveMissions() {
    // Hidden missions are restored too: they count towards the period's
    // missions, and leaving one out would make the set look incomplete and
    // throw away the period's progress.
    for (unsigned index = 0; index < m_pool.size(); ++index) {
        MilestoneInternal& mission = m_pool.getMilestone(index);
        // Expiry is not tested here, so missions of a past period come back too and stay until the
        // next updateMissions removes them.
        if (!mission.getActivationTime().is_special()) {
            m_activeMissions.emplace(mission.getID(), &mission);
        }
    }
}

bool TimedMissionsInternal::isMissionExpired(const boost::posix_time::ptime& activationTime) const {
    using namespace boost::posix_time;
    using namespace boost::gregorian;
    gamedata::check(!activationTime.is_special(), __FILE__, __LINE__, "!activationMoment.is_special()");
    // Read once, so that a date change during the calculation cannot mix two days.
    ptime now = m_clock.getUniversalTime();
    ptime periodStart;
    switch (m_missionDuration.total_seconds()) {
    // The period starts at midnight, not 24 hours ago: a mission activated at 23:50 is expired ten
    // minutes later.
    case kDailySeconds:
        periodStart = ptime(now.date());
        break;
    // On Wednesday 12 March 2014, day 3, this gives Sunday 9 March at 00:00. On a Sunday nothing
    // is subtracted.
    case kWeeklySeconds:
        // Sunday is day 0 of the week.
        periodStart = ptime(now.date() - days(now.date().day_of_week().as_number()));
        break;
    case kMonthlySeconds:
        periodStart = ptime(date(now.date().year(), now.date().month(), 1));
        break;
    default:
        periodStart = now - m_missionDuration;
        break;
    }
    // A mission activated exactly at the start still belongs to the period, and so does one whose
    // time lies ahead of the clock.
    return activationTime < periodStart;
}

void TimedMissionsInternal::removeExpiredMissions() {
    for (auto itr = m_activeMissions.begin(); itr != m_activeMissions.end();) {
        MilestoneInternal& mission = *itr->second;
        // The special test must come first, because isMissionExpired requires a real time. A
        // mission without one is dropped like an expired one.
        if (!mission.getActivationTime().is_special() && !isMissionExpired(mission.getActivationTime())) {
            ++itr;
            continue;
        }
        mission.reset();
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns. The
        // mission itself stays in the pool.
        itr = m_activeMissions.erase(itr);
    }
}

unsigned TimedMissionsInternal::missionsPerPeriod() const {
    return m_activeMissionsCount < m_pool.size() ? m_activeMissionsCount : m_pool.size();
}

void TimedMissionsInternal::resetActiveMissions() {
    // Walks the pool rather than the map, to catch missions that are active or carry a time
    // without being in the set.
    for (unsigned index = 0; index < m_pool.size(); ++index) {
        MilestoneInternal& mission = m_pool.getMilestone(index);
        if (mission.isActive() || !mission.getActivationTime().is_special()) {
            mission.reset();
        }
    }
    m_activeMissions.clear();
}

void TimedMissionsInternal::drawNewMissions() {
    gamedata::check(m_activeMissions.empty(), __FILE__, __LINE__, "m_activeMissions.empty()");
    unsigned count = missionsPerPeriod();
    if (count < m_activeMissionsCount) {
        qvLog(QvLogLevel::Debug, "QV",
              "TimedMissions: %u missions asked for, but the pool has only %u; drawing all of them",
              m_activeMissionsCount, m_pool.size());
    }
    // With an empty pool the upper bound below would be -1.
    if (count == 0) {
        return;
    }
    // For a pool of 10 and a count of 3 the arguments are 0, 9 and 3. A repeated index would leave
    // the map short, and the next updateMissions would throw the set away.
    std::vector<int> indices =
        NQS::GetUniqueNumbersInRange(0, static_cast<int>(m_pool.size()) - 1, static_cast<int>(count));
    // One time for the whole draw, so its missions expire together.
    boost::posix_time::ptime now = m_clock.getUniversalTime();
    for (int index : indices) {
        MilestoneInternal& mission = m_pool.getMilestone(static_cast<unsigned>(index));
        m_activeMissions.emplace(mission.getID(), &mission);
        mission.activate(now);
    }
}

void TimedMissionsInternal::updateMissions() {
    removeExpiredMissions();
    unsigned wanted = missionsPerPeriod();
    // An empty set is the normal state after a period ends and needs no reset. With 3 wanted and 2
    // left, those 2 lose their progress and 3 are drawn.
    if (!m_activeMissions.empty() && m_activeMissions.size() != wanted) {
        // The configuration changed since the set was drawn: start the
        // period afresh rather than run with the wrong number of missions.
        qvLog(QvLogLevel::Debug, "QV", "TimedMissions: %zu active missions restored, %u wanted; drawing anew",
              m_activeMissions.size(), wanted);
        resetActiveMissions();
    }
    // The set is now either complete or empty, which is what drawNewMissions checks for.
    if (m_activeMissions.size() < wanted) {
        drawNewMissions();
    }
}

Milestone* TimedMissionsInternal::getFirstActiveMilestone() const {
    return firstVisibleMilestone(m_activeMissions, m_activeMissions.begin());
}

Milestone* TimedMissionsInternal::getNextActiveMilestone(const Milestone* previous) const {
    gamedata::check(previous != nullptr, __FILE__, __LINE__, "previous");
    // The position is found again by id on each step, so an updateMissions during the walk that
    // drops previous makes the check below fail.
    auto itr = m_activeMissions.find(previous->getID());
    gamedata::check(itr != m_activeMissions.end(), __FILE__, __LINE__, "itr != m_activeMissions.end()");
    return firstVisibleMilestone(m_activeMissions, std::next(itr));
}

} // namespace NQS
