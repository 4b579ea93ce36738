// What the game-data file reader hands to a milestone table for every
// milestone it reads, and the table's door for creating them.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace NQS {

struct RewardConfig {
    std::string scoreId;
    int rewardValue = 0;
    bool isAutomaticlyRewarded = true;

    // A milestone's rewards are held in ascending score-id order, one per score.
    bool operator<(const RewardConfig& other) const { return scoreId < other.scoreId; }
};

struct MilestoneCommonConfigParams {
    std::string id;
    std::string name; // never empty once read
    std::string description;
    bool isHidden = false;
    bool revealOnCompletion = false; // kept; nothing uses it
    bool isRepeatable = false;
    bool useAchievements = false;
    float expiration = 0.0f; // kept; nothing uses it
    std::set<RewardConfig> rewards;
};

class MilestoneConfigurationInterface {
public:
    virtual ~MilestoneConfigurationInterface() = default;
    // Problems (unknown score, duplicate id...) are alerted by the table and
    // leave the milestone out; they do not stop the caller.
    virtual void createSimpleMilestone(const MilestoneCommonConfigParams& params, const std::string& scoreId,
                                       int targetScore, bool willResetScore) = 0;
    // childIds in the configured order; every child must already exist.
    virtual void createCompoundMilestone(const MilestoneCommonConfigParams& params,
                                         const std::vector<std::string>& childIds) = 0;
};

} // namespace NQS
