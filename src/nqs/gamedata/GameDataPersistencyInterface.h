// Where the game data keeps what must survive a restart: score values and
// save times, restock times of stock tools, milestone flags and activation
// times. Every operation is synchronous: a save has reached the store when it
// returns. A load that finds nothing leaves its out-parameter untouched.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include <string>

namespace NQS {

class GameDataPersistencyInterface {
public:
    virtual ~GameDataPersistencyInterface() = default;

    // Scores
    virtual void saveScore(const std::string& id, int value) = 0;
    // True when a value was stored; value is untouched otherwise.
    virtual bool loadScore(const std::string& id, int& value) = 0;
    // Forgets the stored value only (save and restock times stay).
    virtual void resetScore(const std::string& id) = 0;
    virtual void saveScoreSaveTime(const std::string& id, const boost::posix_time::ptime& time) = 0;
    virtual bool loadScoreSaveTime(const std::string& id, boost::posix_time::ptime& time) = 0;

    // Restock times of stock tools, keyed by the tool's score id.
    virtual void saveRestockTime(const std::string& id, const boost::posix_time::ptime& time) = 0;
    virtual bool loadRestockTime(const std::string& id, boost::posix_time::ptime& time) = 0;
    virtual void deleteRestockTime(const std::string& id) = 0;

    // Milestones
    virtual void saveMilestoneCompletion(const std::string& id) = 0;
    virtual void saveMilestoneRewarded(const std::string& id) = 0;
    // fraction: progress in percent (0 to 100); stores may ignore it.
    virtual void saveMilestoneProgress(const std::string& id, float fraction) = 0;
    virtual void saveMilestoneActivationTime(const std::string& id, const boost::posix_time::ptime& time) = 0;
    // The flag is set only when something is stored for the milestone.
    virtual void loadMilestoneCompletion(const std::string& id, bool& achieved) = 0;
    virtual void loadMilestoneRewardStatus(const std::string& id, bool& rewarded) = 0;
    // The time is set only when a valid time is stored.
    virtual void loadMilestoneActivationTime(const std::string& id, boost::posix_time::ptime& time) = 0;
    // Forgets the milestone's flags and activation time.
    virtual void resetMilestone(const std::string& id) = 0;
};

} // namespace NQS
