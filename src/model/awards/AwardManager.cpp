/*
 * Forwards award calls to the game-data layer: an increment goes to a score, while status, payout
 * and reset go to the milestones. Nothing is cached, so each status query reads the milestone
 * afresh.
 */
#include "model/awards/AwardManager.h"

#include "nqs/gamedata/Milestone.h"
#include "nqs/gamedata/ScoreInterface.h"

AwardManager::AwardManager(NQS::ScoresInterface& scores, NQS::Milestones& milestones)
    : m_scores(scores), m_milestones(milestones) {}

void AwardManager::incrementAwardScore(const std::string& scoreId) const {
    m_scores.getScore(scoreId).increaseValue(1);
}

void AwardManager::getAwardStatus(const std::string& milestoneId, std::string& name, std::string& description,
                                  bool& achieved, int& current, int& target, float& fraction, bool& rewarded,
                                  int& reward) const {
    // Bound by reference, so the fields below are read from the milestone itself and not from a
    // copy.
    NQS::Milestone& milestone = m_milestones.getMilestone(milestoneId);
    name = milestone.getName();
    description = milestone.getDescription();
    achieved = milestone.isPermanentlyAchieved();
    rewarded = milestone.wasRewarded();
    reward = milestone.getRewardValue("Currency");
    milestone.getProgress(current, target, fraction);
}

void AwardManager::applyRewards(const std::string& milestoneId) {
    m_milestones.getMilestone(milestoneId).applyRewards();
}

// Goes through the milestones alone; no call is made on m_scores here.
void AwardManager::reset() { m_milestones.reset(); }
