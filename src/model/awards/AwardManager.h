// Award scores (ordinary scores that tools increment with each use) and the
// milestones bound to them; all their state is kept by the game-data layer.
#pragma once

#include <string>

namespace NQS {
class Milestones;
class ScoresInterface;
} // namespace NQS

class AwardManager {
public:
    AwardManager(NQS::ScoresInterface& scores, NQS::Milestones& milestones);

    // +1 on the score; its milestones may post "MilestoneAchieved".
    void incrementAwardScore(const std::string& scoreId) const;
    // reward: the milestone's reward for "Currency", 0 when it gives no coins.
    void getAwardStatus(const std::string& milestoneId, std::string& name, std::string& description, bool& achieved,
                        int& current, int& target, float& fraction, bool& rewarded, int& reward) const;
    // Pays the rewards that are not applied automatically.
    void applyRewards(const std::string& milestoneId);
    void reset();

private:
    NQS::ScoresInterface& m_scores;
    NQS::Milestones& m_milestones;
};
