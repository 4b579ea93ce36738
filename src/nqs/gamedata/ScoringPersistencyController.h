// The game data's persistence in the key/value store, as text:
//
// | key                              | value                          |
// |----------------------------------|--------------------------------|
// | "Score." + id + ".Value"         | decimal, "-" when negative     |
// | "Score." + id + ".SaveTime"      | time stamp                     |
// | "Score." + id + ".RestockTime"   | time stamp                     |
// | "Milestone." + id + ".Achieved"  | "YES"                          |
// | "Milestone." + id + ".Rewarded"  | "YES"                          |
// | "Milestone." + id + ".Activation"| time stamp                     |
//
// A time stamp is year, month, day, hours, minutes and seconds in decimal
// without leading zeros, separated by single spaces ("2014 3 7 9 5 0");
// fractions of a second are dropped and no time zone is kept. Stored text
// that is not a number or not a valid date and time reads as absent.
#pragma once

#include "nqs/gamedata/GameDataPersistencyInterface.h"

#include <string>

namespace NQS {

class KeyValueStorage;

class ScoringPersistencyController final : public GameDataPersistencyInterface {
public:
    // storage must outlive the controller.
    explicit ScoringPersistencyController(KeyValueStorage& storage);

    void saveScore(const std::string& id, int value) override;
    bool loadScore(const std::string& id, int& value) override;
    void resetScore(const std::string& id) override;
    void saveScoreSaveTime(const std::string& id, const boost::posix_time::ptime& time) override;
    bool loadScoreSaveTime(const std::string& id, boost::posix_time::ptime& time) override;

    void saveRestockTime(const std::string& id, const boost::posix_time::ptime& time) override;
    bool loadRestockTime(const std::string& id, boost::posix_time::ptime& time) override;
    void deleteRestockTime(const std::string& id) override;

    void saveMilestoneCompletion(const std::string& id) override;
    void saveMilestoneRewarded(const std::string& id) override;
    // Progress is not persisted.
    void saveMilestoneProgress(const std::string& id, float fraction) override;
    void saveMilestoneActivationTime(const std::string& id, const boost::posix_time::ptime& time) override;
    void loadMilestoneCompletion(const std::string& id, bool& achieved) override;
    void loadMilestoneRewardStatus(const std::string& id, bool& rewarded) override;
    void loadMilestoneActivationTime(const std::string& id, boost::posix_time::ptime& time) override;
    void resetMilestone(const std::string& id) override;

    std::string buildScoreKey(const std::string& id) const { return m_scorePrefix + id; }
    std::string buildMilestoneKey(const std::string& id) const { return m_milestonePrefix + id; }

    // The stored forms of a time; parse gives false for text that is not
    // six numbers forming a valid date and time.
    static std::string formatTimeStamp(const boost::posix_time::ptime& time);
    static bool parseTimeStamp(const std::string& text, boost::posix_time::ptime& time);

private:
    // prefix + id + suffix, built in one allocation (the screen reads save
    // times every second).
    static std::string joinedKey(const std::string& prefix, const std::string& id, const char* suffix);
    void saveTime(const std::string& key, const boost::posix_time::ptime& time);
    bool loadTime(const std::string& key, boost::posix_time::ptime& time);
    void loadFlag(const std::string& key, bool& flag);

    const std::string m_scorePrefix = "Score.";
    const std::string m_milestonePrefix = "Milestone.";
    KeyValueStorage& m_storage;
};

} // namespace NQS
