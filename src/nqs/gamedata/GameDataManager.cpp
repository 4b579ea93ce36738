/*
 * Builds the app's single set of game data and fills it from the configuration. The first request
 * for the shared manager creates it together with the clock and storage it depends on, and later
 * requests return the same object. Milestones and the three mission sets all work on the one score
 * table held by the manager. The mutex covers creating and destroying the shared manager, not what
 * callers do with the reference they receive.
 */
#include "nqs/gamedata/GameDataManager.h"

#include "nqs/gamedata/GameDataConfigurationReader.h"
#include "nqs/gamedata/GameDataSupport.h"
#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "nqs/gamedata/ScoringPersistencyController.h"
#include "nqs/jni/KeyValueStorage.h"
#include "nqs/services/Clock.h"

#include <memory>
#include <mutex>

namespace NQS {

namespace {

// The bundle behind the shared manager, in construction order.
struct SharedGameDataManager {
    // Destruction runs in reverse, so the manager goes first and its references to the persistency
    // and the clock stay valid until its end.
    SecondResolutionClock clock;
    KeyValueStorage storage;
    ScoringPersistencyController persistency{storage};
    GameDataManager manager{persistency, clock};
};

std::mutex g_sharedMutex;
std::unique_ptr<SharedGameDataManager> g_shared;

const ResetForTestsHook kResetHook(ResetLayer::nqs, "NQS::GameDataManager", [] { GameDataManager::resetForTests(); });

} // namespace

// m_scores is declared first because the other members take a reference to it. The periods are one
// day, 7 days (168 hours) and 31 days (744 hours), not calendar months.
GameDataManager::GameDataManager(GameDataPersistencyInterface& persistency, Clock& clock)
    : m_scores(persistency, clock), m_milestones(m_scores, persistency, true),
      m_dailyMissions(boost::posix_time::hours(24), m_scores, persistency, clock),
      m_weeklyMissions(boost::posix_time::hours(168), m_scores, persistency, clock),
      m_monthlyMissions(boost::posix_time::hours(744), m_scores, persistency, clock) {}

GameDataManager& GameDataManager::sharedGameDataManager() {
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    if (!g_shared) {
        g_shared = std::make_unique<SharedGameDataManager>();
    }
    return g_shared->manager;
}

void GameDataManager::resetForTests() {
    std::lock_guard<std::mutex> lock(g_sharedMutex);
    g_shared.reset();
}

bool GameDataManager::loadConfiguration(const engine::Dictionary* root) {
    GameDataGlobalParams params;
    // Scores come before milestones because a simple milestone is refused when its bound score
    // does not exist yet.
    bool loaded = GameDataConfigurationReader::configureGlobalParamsFromPlist(params, root) &&
                  GameDataConfigurationReader::configureScoresFromPlist(m_scores, root) &&
                  GameDataConfigurationReader::configureMilestonesFromPlist(m_milestones, root, "Milestones");
    if (loaded) {
        m_dailyMissions.setActiveMissionsCount(params.activeDailyMissions);
        m_weeklyMissions.setActiveMissionsCount(params.activeWeeklyMissions);
        m_monthlyMissions.setActiveMissionsCount(params.activeMonthlyMissions);
        loaded = m_dailyMissions.loadConfiguration(root, "DailyMissions") &&
                 m_weeklyMissions.loadConfiguration(root, "WeeklyMissions") &&
                 m_monthlyMissions.loadConfiguration(root, "MonthlyMissions");
    }
    if (!loaded) {
        qvLog(QvLogLevel::Debug, "QV",
              "GameDataManager::loadConfiguration: the game data is incomplete; the game goes on with what was read");
    }
    return loaded;
}

void GameDataManager::updateAllTimedMissions() {
    m_dailyMissions.updateMissions();
    m_weeklyMissions.updateMissions();
    m_monthlyMissions.updateMissions();
}

} // namespace NQS
