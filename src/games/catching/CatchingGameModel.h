// The present-catching game's configuration model: a process-wide singleton
// that keeps the game's configuration dictionary
// ("presentCatchingGameConfiguration", retained while a run lasts), its
// resource table, the item layouts, the opponent (cannon) types and the
// values of the level being played. Horizontal and vertical percents of
// the configuration become points of the director's window.
//
// Reading checks nothing; what the game cannot be played with is told by
// unplayable(), which the controller asks before it builds anything. GL
// thread.
#pragma once

#include <engine/Point.h>
#include <engine/Rect.h>

#include <map>
#include <string>
#include <vector>

namespace qvzorb {
class QVDictionary;
}

namespace CatchingGameV2 {

// An opponent type: its own image table by resource name and its layout.
struct OpponentData {
    std::map<std::string, std::string> resources;
    std::string ccbiFilePath;
};

// A cannon of a level: its type, its scale (which also scales its items)
// and its place in window points.
struct OpponentLevelData {
    int opponentIndex = 0;
    float scaleX = 1;
    float scaleY = 1;
    engine::Point position;
};

class CatchingGameModel {
public:
    // Created on first use, never destroyed.
    static CatchingGameModel* sharedModel();

    virtual qvzorb::QVDictionary* getConfiguration() const { return m_configuration; }
    // Retains the new dictionary and releases the old one; nothing when it
    // is the same one. The values already read stay.
    virtual void setConfiguration(qvzorb::QVDictionary* dictionary);
    virtual int getLevelTime() const { return m_levelTime; }
    virtual int getLevelGoal() const { return m_levelGoal; }
    virtual float getBallStartScale() const { return m_ballStartScale; }
    virtual float getBallEndScale() const { return m_ballEndScale; }
    virtual float getMinBallSpeed() const { return m_minBallSpeed; }
    virtual float getMaxBallSpeed() const { return m_maxBallSpeed; }
    virtual int getTargetOriginX() const { return m_targetOriginX; }
    virtual int getTargetWidth() const { return m_targetWidth; }
    virtual int getJumpHeight() const { return m_jumpHeight; }
    virtual int getMinBallsToShoot() const { return m_minBallsToShoot; }
    virtual int getMaxBallsToShoot() const { return m_maxBallsToShoot; }
    virtual int getMinBombsToShoot() const { return m_minBombsToShoot; }
    virtual int getMaxBombsToShoot() const { return m_maxBombsToShoot; }
    virtual int getCurrentLevel() const { return m_currentLevel; }
    virtual int getNumOfLevels() const { return m_numOfLevels; }
    virtual engine::Rect getBallAfterSuccessTargetArea() const { return m_ballAfterSuccessTargetArea; }
    virtual std::string getCannonShotPlist() const { return m_cannonShotPlist; }
    virtual std::string getPlayerHitPlist() const { return m_playerHitPlist; }
    virtual int getShootingVariance() const { return m_shootingVariance; }
    virtual bool getFadeAfterSuccess() const { return m_fadeAfterSuccess; }
    virtual bool getScalePlayerHitAnimation() const { return m_scalePlayerHitAnimation; }
    virtual float getMinActivityLength() const { return m_minActivityLength; }
    virtual float getMaxActivityLength() const { return m_maxActivityLength; }
    virtual float getMinQuietLength() const { return m_minQuietLength; }
    virtual float getMaxQuietLength() const { return m_maxQuietLength; }
    virtual ~CatchingGameModel();
    virtual void setConfigFilePath(const std::string& path) { m_configFilePath = path; }

    // Nothing; true (the singleton's first set-up).
    bool init() { return true; }
    // Everything from the configuration (kept), then level 1; true.
    bool init(qvzorb::QVDictionary* configuration);
    // The values of level (from 1); true. A level the list lacks leaves
    // the values of the last one read.
    bool loadLevelData(int level);

    // Why the level (from 1) of the configuration held cannot be played, or
    // empty when it can.
    std::string unplayable(int level) const;

    // The resource table's value of key, resolved through the content
    // manager when resolve; empty when the table lacks the key (or, when
    // resolving, the name is absolute or climbs out of the content).
    std::string getResourcePath(const std::string& key, bool resolve) const;
    // The value of name in opponent type index's table, resolved; empty
    // when the type or the name is not there.
    std::string getOpponentResourcePath(int index, const std::string& name) const;
    std::string getBallCcbiFile() const { return m_ballsCcbiFiles.empty() ? std::string() : m_ballsCcbiFiles.front(); }
    std::string getBombCcbiFile() const { return m_bombsCcbiFiles.empty() ? std::string() : m_bombsCcbiFiles.front(); }
    std::vector<OpponentLevelData> getLevelOpponents() const { return m_levelOpponents; }
    // A copy of type index; an empty one outside the list.
    OpponentData getOpponentDataByIndex(int index) const;
    std::vector<OpponentData> getOpponents() const { return m_opponents; }

    // A name the content manager may look up: not empty, not absolute,
    // not climbing.
    static std::string resolve(const std::string& name);

private:
    CatchingGameModel() = default;

    std::map<std::string, std::string> m_resources;
    std::vector<std::string> m_ballsCcbiFiles;
    std::vector<std::string> m_bombsCcbiFiles;
    std::vector<OpponentLevelData> m_levelOpponents;
    std::vector<OpponentData> m_opponents;
    float m_ballStartScale = 0;
    float m_ballEndScale = 0;
    std::string m_configFilePath;
    float m_minActivityLength = 0;
    float m_maxActivityLength = 0;
    float m_minQuietLength = 0;
    float m_maxQuietLength = 0;
    int m_levelTime = 0;
    int m_minBallsToShoot = 0;
    int m_maxBallsToShoot = 0;
    int m_minBombsToShoot = 0;
    int m_maxBombsToShoot = 0;
    int m_targetOriginX = 0;
    int m_targetWidth = 0;
    int m_jumpHeight = 0;
    engine::Rect m_ballAfterSuccessTargetArea;
    int m_levelGoal = 0;
    float m_minBallSpeed = 0;
    float m_maxBallSpeed = 0;
    int m_currentLevel = 0;
    int m_numOfLevels = 0;
    std::string m_cannonShotPlist;
    std::string m_playerHitPlist;
    int m_shootingVariance = 0;
    bool m_fadeAfterSuccess = false;
    bool m_scalePlayerHitAnimation = false;
    qvzorb::QVDictionary* m_configuration = nullptr; // retained
};

} // namespace CatchingGameV2
