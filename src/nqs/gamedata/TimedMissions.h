// Timed missions: a pool of mission milestones of which a configured number
// is active for one period (a day, a week from Sunday, a calendar month, all
// in universal time). When the period is over the active missions are reset
// and a new set is drawn. Activation times are stored with the missions, so
// a restart brings the same set back.
#pragma once

#include "nqs/gamedata/Milestone.h"

#include <boost/date_time/posix_time/posix_time_duration.hpp>
#include <boost/date_time/posix_time/ptime.hpp>

#include <map>
#include <string>

namespace engine {
class Dictionary;
}

namespace NQS {

class Clock;
class GameDataPersistencyInterface;
class ScoresInternal;
class TimedMissionsInternal;

class TimedMissions {
public:
    explicit TimedMissions(TimedMissionsInternal& internal) : m_internal(internal) {}
    TimedMissions(const TimedMissions&) = delete;
    TimedMissions& operator=(const TimedMissions&) = delete;

    // Missions in the pool, hidden ones included.
    unsigned getPoolSize() const;
    // The configured count, not the number active at this moment.
    unsigned getActiveMissionsCount() const;
    // Resets the missions of a past period and draws the next ones.
    void updateMissions();
    // Walking the active missions in ascending id order, skipping hidden
    // ones; null at the end. previous must be active.
    Milestone* getFirstActiveMilestone();
    Milestone* getNextActiveMilestone(const Milestone* previous);

    TimedMissionsInternal& internal() const { return m_internal; }

private:
    TimedMissionsInternal& m_internal;
};

class TimedMissionsInternal {
public:
    // missionDuration: 24 h, 168 h and 744 h select the daily, weekly and
    // monthly periods; any other span counts back from now.
    TimedMissionsInternal(const boost::posix_time::time_duration& missionDuration, ScoresInternal& scores,
                          GameDataPersistencyInterface& persistency, Clock& clock);
    TimedMissionsInternal(const TimedMissionsInternal&) = delete;
    TimedMissionsInternal& operator=(const TimedMissionsInternal&) = delete;

    void setActiveMissionsCount(unsigned count) { m_activeMissionsCount = count; }
    unsigned getActiveMissionsCount() const { return m_activeMissionsCount; }
    unsigned getPoolSize() const { return m_pool.size(); }

    // Reads the pool from root[sectionKey] (absent: an empty pool) and
    // restores the missions of the current period. Once only.
    bool loadConfiguration(const engine::Dictionary* root, const std::string& sectionKey);
    // Puts every pool mission with a stored activation time back into the
    // active set (the second half of loadConfiguration).
    void restoreActiveMissions();
    void updateMissions();
    void removeExpiredMissions();
    void drawNewMissions();
    // activationTime must be a real time.
    bool isMissionExpired(const boost::posix_time::ptime& activationTime) const;

    Milestone* getFirstActiveMilestone() const;
    Milestone* getNextActiveMilestone(const Milestone* previous) const;

    MilestonesInternal& pool() { return m_pool; }
    TimedMissions& face() { return m_face; }

private:
    // How many missions a full period has: the configured count, or the
    // whole pool when the pool is smaller.
    unsigned missionsPerPeriod() const;
    void resetActiveMissions();

    const boost::posix_time::time_duration m_missionDuration;
    unsigned m_activeMissionsCount = 0;
    MilestonesInternal m_pool;
    // The missions of the current period, by id.
    std::map<std::string, MilestoneInternal*> m_activeMissions;
    Clock& m_clock;
    TimedMissions m_face{*this};
};

} // namespace NQS
