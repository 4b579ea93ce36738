// The game data of the whole app: the score table, the milestone table and
// the daily, weekly and monthly timed-mission sets, configured from the
// game-data file. Everything is written through to the persistence at once;
// nothing needs saving at exit.
#pragma once

#include "nqs/gamedata/Milestone.h"
#include "nqs/gamedata/Scores.h"
#include "nqs/gamedata/TimedMissions.h"

namespace engine {
class Dictionary;
}

namespace NQS {

class Clock;
class GameDataPersistencyInterface;

class GameDataManager {
public:
    // persistency and clock must outlive the manager.
    GameDataManager(GameDataPersistencyInterface& persistency, Clock& clock);
    GameDataManager(const GameDataManager&) = delete;
    GameDataManager& operator=(const GameDataManager&) = delete;

    // The process-wide manager over the key/value store and the system clock,
    // created on the first call (from any thread) and kept until exit.
    static GameDataManager& sharedGameDataManager();
    // Destroys the shared manager so the next call builds a new one over the
    // store's current content (tests only: references taken before dangle).
    static void resetForTests();

    Scores& scores() { return m_scores.face(); }
    Milestones& milestones() { return m_milestones.face(); }
    TimedMissions& dailyMissions() { return m_dailyMissions.face(); }
    TimedMissions& weeklyMissions() { return m_weeklyMissions.face(); }
    TimedMissions& monthlyMissions() { return m_monthlyMissions.face(); }

    // Global parameters, scores, milestones, then the three mission pools;
    // stops with false at the first section that fails (every failure is
    // alerted under "Scoring Configuration Error"); what was created before
    // stays. Call once. A null root counts as a file without "Scores".
    bool loadConfiguration(const engine::Dictionary* root);
    // Daily, then weekly, then monthly.
    void updateAllTimedMissions();

    // For the Java side's score queries, which answer on their own thread.
    ScoresInternal& scoresInternal() { return m_scores; }

private:
    ScoresInternal m_scores;
    MilestonesInternal m_milestones;
    TimedMissionsInternal m_dailyMissions;
    TimedMissionsInternal m_weeklyMissions;
    TimedMissionsInternal m_monthlyMissions;
};

} // namespace NQS
