// The pet's level and XP. XP earned within the current level lives in the
// score "xp", the level number in the score "Level"; the level table is the
// "Levels" array of the model configuration (entry N describes level N,
// entry 0 is a placeholder). Levels past the table reuse its last entry while
// the number keeps counting, up to the "Level" score's maximum.
#pragma once

#include "model/levels/Level.h"

#include <functional>
#include <list>
#include <memory>
#include <string>

class GameCharacterCallbacks;

namespace NQS {
class ScoreInterface;
class ScoresInterface;
} // namespace NQS
namespace qvzorb {
class QVArray;
}

class LevelManager {
public:
    explicit LevelManager(GameCharacterCallbacks& callbacks);
    ~LevelManager();
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    // Back to the unbuilt state: no table, no scores, no current level.
    void init();
    // Keeps a copy of the table, looks up "xp" and "Level", checks every
    // entry (so a bad level is reported now, not when the pet reaches it)
    // and builds the current one. False, with alerts, on any error.
    bool build(qvzorb::QVArray* levelsArray, NQS::ScoresInterface& scores);
    // Rebuilds the current level from the "Level" score (after the scores
    // were reset); neither resets XP nor notifies.
    bool reset();
    // True when every entry of the table lists a capacity for every one of
    // needIds; alerts each missing one under "Level Configuration Error".
    bool checkNeedCapacities(const std::list<std::string>& needIds) const;
    // The table raises "xp" (to each level's points) and the score of every
    // one of needIds (to its capacities) at run time, but a stored value is
    // clamped to the game data's maximum before the table is read: a maximum
    // below the table's highest value loses progress at every start. True
    // when none lies below; alerts each one that does under "Level
    // Configuration Error". Ids the scores lack are left to their owners.
    bool checkScoreMaximums(const std::list<std::string>& needIds, NQS::ScoresInterface& scores) const;

    // The only way XP changes during play. Reaching the level-up points moves
    // one level up (the surplus is dropped); going below 0 moves one level
    // down; either way XP restarts at 0.
    void increaseXp(int delta);
    // False, and nothing changes, at the first level and at the "Level"
    // score's maximum.
    bool moveToNextLevel();
    bool moveToPrevLevel();
    void resetXp();

    // Called just before a level move changes the level, so that whoever
    // depends on the level (the needs) can settle what the old level owes.
    void setBeforeLevelMove(std::function<void()> beforeLevelMove) { m_beforeLevelMove = std::move(beforeLevelMove); }

    bool isBuilt() const { return m_currentLevel != nullptr; }
    int getXp() const;
    // The "Level" value; may exceed the number of table entries.
    int getCurrentLevel() const;
    int getLevelUpPoints() const;
    int getXpInPercents() const;
    // Points still missing to finish the level.
    int getElapsedLevelUpPoints() const;
    int getVisualState() const;
    std::string getAgeString() const;
    int getNeedCapacity(const std::string& needId) const;
    bool hasNeedCapacity(const std::string& needId) const;
    int getGiftMinPrize() const;
    int getGiftMaxPrize() const;
    int getGiftPeriod() const;

private:
    // Builds the table entry at index and makes it current; on failure the
    // current level stays.
    bool buildLevel(int index);
    // The common end of both moves: the entry's settings, the level number,
    // XP 0 and the character told.
    void moveToLevel(int level);
    qvzorb::QVDictionary* entry(int index) const;
    int lastEntryIndex() const;
    const Level& currentLevel() const;

    std::unique_ptr<Level> m_currentLevel;
    std::unique_ptr<Level> m_pendingLevel; // only while an entry is built
    NQS::ScoreInterface* m_levelScore = nullptr;
    NQS::ScoreInterface* m_xpScore = nullptr;
    qvzorb::QVArray* m_levelsArray = nullptr; // retained copy
    GameCharacterCallbacks& m_callbacks;
    std::function<void()> m_beforeLevelMove;
};
