// Reads the game-data file ("gameData/GameData.plist"): global parameters,
// scores, milestones and the timed-mission pools. Every problem is alerted
// under "Scoring Configuration Error"; a read that fails returns false, and
// what was created before the failure stays created.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

namespace NQS {

class MilestoneConfigurationInterface;
class ScoreConfigurationInterface;
struct RewardConfig;

struct GameDataGlobalParams {
    unsigned activeDailyMissions = 0;
    unsigned activeWeeklyMissions = 0;
    unsigned activeMonthlyMissions = 0;
};

class GameDataConfigurationReader {
public:
    // "GlobalParameters" is optional; the counts stay 0 when absent.
    static bool configureGlobalParamsFromPlist(GameDataGlobalParams& params, const engine::Dictionary* root);
    // "Scores" is required (it may be empty).
    static bool configureScoresFromPlist(ScoreConfigurationInterface& scores, const engine::Dictionary* root);
    // root[sectionKey] is optional; children must come before their parents.
    static bool configureMilestonesFromPlist(MilestoneConfigurationInterface& milestones,
                                             const engine::Dictionary* root, const std::string& sectionKey);

private:
    static bool readScores(ScoreConfigurationInterface& scores, const engine::Dictionary* scoresDict);
    static bool readMilestones(MilestoneConfigurationInterface& milestones, const engine::Dictionary* sectionDict);
    static bool readMilestoneRewards(const engine::Dictionary* milestoneDict, const std::string& milestoneId,
                                     std::set<RewardConfig>& rewards);
    static bool readChildMilestones(const std::string& milestoneId, const engine::Dictionary* milestoneDict,
                                    std::vector<std::string>& children);
};

} // namespace NQS
