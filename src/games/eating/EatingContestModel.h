// The eating contest's configuration model: a process-wide singleton that
// keeps the contest's configuration dictionary ("eatingContestConfiguration",
// retained while a run lasts), the values common to all levels and those of
// the level being played, with the opponent's eating schedule.
//
// Missing level keys and common sounds are shown with qv_alert_user under
// "eatingContests plist" and take their defaults. What the contest cannot be
// played without is told by unplayable(). GL thread.
#pragma once

#include <string>
#include <vector>

namespace qvzorb {
class QVDictionary;
}

namespace EatingContestGame {

class EatingContestModel {
public:
    static constexpr const char* kAlertTitle = "eatingContests plist";
    static constexpr const char* kWrongValue = "WrongValueAtPlist.png";
    // The opponent's last cycle, once its planned items are eaten.
    static constexpr float kFinalActionSeconds = 10;

    // Created on first use, never destroyed.
    static EatingContestModel* sharedModel();

    // Retains the new dictionary and releases the old one; nothing when it is
    // the same one.
    virtual void setConfiguration(qvzorb::QVDictionary* dictionary);
    virtual qvzorb::QVDictionary* getConfiguration() const { return m_configuration; }
    virtual std::vector<int> getBitesPerItemType() const { return m_bitesPerItemType; }
    virtual ~EatingContestModel();
    virtual int getNumOfLevels() const { return m_numOfLevels; }
    virtual int getTimeForLevel() const { return m_timeForLevel; }
    virtual int getNumOfItemsForOpponent() const { return m_opponentItems; }
    virtual int getProgressBarMaxItems() const { return m_progressBarMaxItems; }
    virtual std::vector<int> getItemsTypesProbability() const { return m_itemTypeProbabilities; }
    virtual std::string getOpponentImageBody() const { return m_opponentBody; }
    virtual std::string getOpponentEyesOpen() const { return m_opponentEyesOpen; }
    virtual std::string getOpponentEyesClose() const { return m_opponentEyesClose; }
    virtual std::string getOpponentHandNormal() const { return m_opponentHandNormal; }
    virtual std::string getOpponentHandGrabbing() const { return m_opponentHandGrabbing; }
    virtual std::string getOpponentHandHolding1() const { return m_opponentHandHolding1; }
    virtual std::string getOpponentHandHolding2() const { return m_opponentHandHolding2; }
    virtual std::string getOpponentHandEating() const { return m_opponentHandEating; }
    virtual std::string getOpponentMouthNormal() const { return m_opponentMouthNormal; }
    virtual std::string getOpponentMouthOpen() const { return m_opponentMouthOpen; }
    virtual std::string getOpponentMouthClose() const { return m_opponentMouthClose; }
    virtual std::string getOpponentMouthEndLevel() const { return m_opponentMouthEndLevel; }
    virtual std::string getProgressBarPlayer() const { return m_progressBarPlayer; }
    virtual std::string getProgressBarOpponent() const { return m_progressBarOpponent; }
    virtual std::string getProgressBarOpponentIcon() const { return m_progressBarOpponentIcon; }
    virtual std::string getOpponentBiteSound() const { return m_opponentBiteSound; }
    virtual std::string getPlayerBiteSound() const { return m_playerBiteSound; }
    virtual std::string getWinLevelSound() const { return m_winLevelSound; }
    virtual std::string getLoseLevelSound() const { return m_loseLevelSound; }
    virtual std::string getParticlesConfig() const { return m_particlesConfig; }

    // setConfiguration, then the common values; true.
    bool init(qvzorb::QVDictionary* dictionary);
    // The number of levels, the item images and bites (replacing earlier
    // ones) and the two progress-bar images.
    void loadGameData();
    // The level at levelIndex (0 for level 1), the common sounds and the
    // particle file; then the opponent's items and schedule are drawn.
    // Nothing but the alerts when the level is not there.
    void loadLevelData(int levelIndex);
    // n whole numbers from 1000 to 1499 for the opponent's n items, each
    // replaced by its share of timeForLevel - 1 seconds; then the final 10.
    void randomizeTimeForOpponentAction();
    // Each draw's share of timeForLevel - 1 seconds, then the final 10.
    static std::vector<float> shareOfLevel(const std::vector<int>& draws, int timeForLevel);

    // Why the configuration cannot be played at levelIndex (the missing
    // tables, a level past the list, values that give no schedule or no
    // item), or empty when it can. Read after init.
    std::string unplayable(int levelIndex) const;

    int getItemTypeNeededTapping(int type) const;
    std::string getItemSpecificImage(int type, int index) const;
    std::vector<std::string> getItemTypeAllImages(int type) const;
    float getTimeForOpponentActionOnItem(int index) const;
    const std::vector<float>& getOpponentActionTimes() const { return m_opponentActionTimes; }
    // a when a equals b, else a + (r mod (b - a)) with r from lrand48.
    static int getRandomIntInRange(int a, int b);
    // Appends the integers of a comma-separated text, stopping at the first
    // thing that is not a number.
    static void stringToVector(const std::string& text, std::vector<int>& out);

private:
    EatingContestModel() = default;

    qvzorb::QVDictionary* m_configuration = nullptr; // retained
    int m_timeForLevel = 0;
    int m_numOfLevels = 0;
    int m_opponentItems = 0;
    int m_progressBarMaxItems = 0;
    std::vector<int> m_itemTypeProbabilities;
    std::vector<int> m_bitesPerItemType;
    std::vector<std::vector<std::string>> m_itemImages;
    std::vector<float> m_opponentActionTimes;
    std::string m_opponentBody, m_opponentEyesOpen, m_opponentEyesClose, m_opponentHandNormal, m_opponentHandGrabbing,
        m_opponentHandHolding1, m_opponentHandHolding2, m_opponentHandEating, m_opponentMouthNormal,
        m_opponentMouthOpen, m_opponentMouthClose, m_opponentMouthEndLevel, m_opponentBiteSound, m_playerBiteSound,
        m_winLevelSound, m_loseLevelSound, m_progressBarPlayer, m_progressBarOpponent, m_progressBarOpponentIcon,
        m_particlesConfig;
};

} // namespace EatingContestGame
