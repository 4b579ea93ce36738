/*
 * Moves the pet through the level table. The level number and the XP live in two scores owned
 * elsewhere, while the settings come from a Level built out of the table entry. build validates
 * the whole table and loads the current level through reset; after that increaseXp drives the
 * moves up and down. buildLevel swaps in new settings and sets the XP score's bounds to match. The
 * level score may run past the end of the table, in which case the last entry serves.
 */
#include "model/levels/LevelManager.h"

#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "model/GameCharacterCallbacks.h"
#include "nqs/gamedata/Score.h"
#include "nqs/gamedata/ScoreInterface.h"
#include "core/log/qvAssert.h"

#include <algorithm>
#include <climits>
#include <map>

namespace {

const char* const kTitle = "Level Configuration Error";

void alertNotADictionary(int index) {
    qv_alert_user(kTitle, "level # " + std::to_string(index) + " is not a dictionary\n");
}

} // namespace

LevelManager::LevelManager(GameCharacterCallbacks& callbacks) : m_callbacks(callbacks) {}

LevelManager::~LevelManager() { init(); }

// The array copy is owned and released here; the score pointers are borrowed and merely dropped.
// The destructor relies on this too.
void LevelManager::init() {
    if (m_levelsArray) {
        m_levelsArray->release();
        m_levelsArray = nullptr;
    }
    m_currentLevel.reset();
    m_pendingLevel.reset();
    m_levelScore = nullptr;
    m_xpScore = nullptr;
}

bool LevelManager::build(qvzorb::QVArray* levelsArray, NQS::ScoresInterface& scores) {
    QV_ASSERT(levelsArray);
    init();
    m_levelsArray = static_cast<qvzorb::QVArray*>(levelsArray->copy());

    bool ok = true;
    // Both ids are checked before giving up, so two missing scores give two alerts.
    for (const char* id : {"xp", "Level"}) {
        if (!scores.exists(id)) {
            qv_alert_user(kTitle, std::string("The game data defines no score ") + id + "\n");
            ok = false;
        }
    }
    if (!ok) return false;
    m_xpScore = &scores.getScore("xp");
    m_levelScore = &scores.getScore("Level");

    // Entry 0 is a placeholder; a table without entry 1 has no level at all.
    const int last = lastEntryIndex();
    if (last < 1) {
        alertNotADictionary(1);
        return false;
    }
    for (int index = 1; index <= last; ++index) {
        qvzorb::QVDictionary* dictionary = entry(index);
        if (!dictionary) {
            alertNotADictionary(index);
            ok = false;
            continue;
        }
        // Each entry is built into a throwaway Level, so a broken entry shows up now and not when
        // the player reaches it. The loop goes on after a failure to report every bad entry.
        Level check(index);
        ok = check.build(dictionary) && ok;
    }
    if (!ok) return false;
    return reset();
}

bool LevelManager::reset() {
    QV_ASSERT(m_levelScore);
    QV_ASSERT(m_levelsArray);
    m_levelScore->setMinValue(1);
    const int level = m_levelScore->getValue();
    // A saved level of 12 with a table ending at entry 8 loads entry 8; the 12 is not written back
    // to the score.
    return buildLevel(std::min(level, lastEntryIndex()));
}

// A missing capacity is noted and the search goes on, but an entry that cannot be built ends it at
// once.
bool LevelManager::checkNeedCapacities(const std::list<std::string>& needIds) const {
    bool ok = true;
    for (int index = 1; index <= lastEntryIndex(); ++index) {
        qvzorb::QVDictionary* dictionary = entry(index);
        if (!dictionary) return false;
        Level level(index);
        if (!level.build(dictionary)) return false;
        for (const std::string& needId : needIds) {
            if (!level.hasNeedCapacity(needId)) {
                qv_alert_user(kTitle,
                              "level # " + std::to_string(index) + " has no capacity for need " + needId + "\n");
                ok = false;
            }
        }
    }
    return ok;
}

bool LevelManager::checkScoreMaximums(const std::list<std::string>& needIds, NQS::ScoresInterface& scores) const {
    // INT_MIN marks an id that no level has given a value yet. It cannot clash with a real value,
    // because Level::build accepts only points and capacities above 0.
    std::map<std::string, int> highest{{"xp", INT_MIN}};
    for (const std::string& needId : needIds) highest.emplace(needId, INT_MIN);
    for (int index = 1; index <= lastEntryIndex(); ++index) {
        qvzorb::QVDictionary* dictionary = entry(index);
        Level level(index);
        // A bad entry has been reported by the build.
        if (!dictionary || !level.build(dictionary)) return false;
        highest["xp"] = std::max(highest["xp"], level.getLevelUpPoints());
        for (const std::string& needId : needIds) {
            if (level.hasNeedCapacity(needId))
                highest[needId] = std::max(highest[needId], level.getNeedCapacity(needId));
        }
    }
    bool ok = true;
    for (const auto& [id, value] : highest) {
        // Ids without a value in the table or without a score have nothing to compare.
        if (value == INT_MIN || !scores.exists(id)) continue;
        NQS::ScoreInterface& score = scores.getScore(id);
        // The game data's bound, which the table's own moves leave alone.
        auto* created = dynamic_cast<NQS::Score*>(&score);
        const int maximum = created ? created->getConfiguredMaxValue() : score.getMaxValue();
        // If the levels ask for 100, 250 and 200 XP, the highest is 250, so a configured maximum
        // of 200 is refused and 250 is enough.
        if (maximum >= value) continue;
        qv_alert_user(kTitle, "The game data gives the score " + id + " the maximum " + std::to_string(maximum) +
                                  ", below " + std::to_string(value) +
                                  ", the highest value the level table gives it\n");
        ok = false;
    }
    return ok;
}

// XP beyond the bar is not carried over: at 90 of 100, a gain of 25 is clamped to 100, the level
// goes up and XP restarts at 0. A loss of 20 at 10 XP gives a target of -10 and moves a level
// down, while a loss of exactly 10 stops at 0 and stays.
void LevelManager::increaseXp(int delta) {
    QV_ASSERT(m_xpScore);
    // The sum is made in long long so that a large delta cannot overflow before the clamp.
    const long long before = m_xpScore->getValue();
    const long long target = before + delta;
    // The score clamps into [0, level-up points].
    m_xpScore->setValue(
        static_cast<int>(std::clamp<long long>(target, m_xpScore->getMinValue(), m_xpScore->getMaxValue())));
    if (m_xpScore->getValue() >= m_xpScore->getMaxValue())
        moveToNextLevel();
    else if (target < m_xpScore->getMinValue())
        moveToPrevLevel();
}

bool LevelManager::moveToNextLevel() {
    QV_ASSERT(m_currentLevel);
    QV_ASSERT(m_levelsArray);
    const int current = m_levelScore->getValue();
    // At the top level a full XP bar stays full: there is no level to move to.
    if (current >= m_levelScore->getMaxValue()) return false;
    moveToLevel(current + 1);
    return true;
}

bool LevelManager::moveToPrevLevel() {
    QV_ASSERT(m_currentLevel);
    QV_ASSERT(m_levelsArray);
    const int previous = m_levelScore->getValue() - 1;
    // Level 1 is the lowest, so a loss there just leaves XP at 0.
    if (previous <= 0) return false;
    moveToLevel(previous);
    return true;
}

// The order matters. The hook runs while the old level is still in place, the new settings and XP
// bounds come before the XP is zeroed, and onLevelCompletion comes last so that it sees both
// scores updated. It is called for moves down as well.
void LevelManager::moveToLevel(int level) {
    if (m_beforeLevelMove) m_beforeLevelMove();
    // Past the table the last entry's settings repeat.
    buildLevel(std::min(level, lastEntryIndex()));
    m_levelScore->setValue(level);
    m_xpScore->setValue(0);
    m_callbacks.onLevelCompletion();
}

void LevelManager::resetXp() {
    QV_ASSERT(m_xpScore);
    m_xpScore->setValue(0);
}

int LevelManager::getXp() const {
    QV_ASSERT(m_xpScore);
    return m_xpScore->getValue();
}

int LevelManager::getCurrentLevel() const {
    QV_ASSERT(m_levelScore);
    return m_levelScore->getValue();
}

int LevelManager::getLevelUpPoints() const { return currentLevel().getLevelUpPoints(); }

int LevelManager::getXpInPercents() const {
    const long long points = getLevelUpPoints();
    // Rounds down: 45 XP of 120 gives 4500 / 120 = 37. The long long factor keeps the product from
    // overflowing.
    return points > 0 ? static_cast<int>(getXp() * 100LL / points) : 0;
}

// This is the XP still needed, not the XP gained: 30 of 100 gives 70.
int LevelManager::getElapsedLevelUpPoints() const { return getLevelUpPoints() - getXp(); }

int LevelManager::getVisualState() const { return currentLevel().getVisualState(); }

std::string LevelManager::getAgeString() const { return currentLevel().getAgeString(); }

int LevelManager::getNeedCapacity(const std::string& needId) const { return currentLevel().getNeedCapacity(needId); }

// Can be asked before a level is loaded and then answers false, unlike the getters that go through
// currentLevel.
bool LevelManager::hasNeedCapacity(const std::string& needId) const {
    return m_currentLevel && m_currentLevel->hasNeedCapacity(needId);
}

int LevelManager::getGiftMinPrize() const { return currentLevel().getGiftMinPrize(); }

int LevelManager::getGiftMaxPrize() const { return currentLevel().getGiftMaxPrize(); }

int LevelManager::getGiftPeriod() const { return currentLevel().getGiftPeriod(); }

bool LevelManager::buildLevel(int index) {
    qvzorb::QVDictionary* dictionary = entry(index);
    if (!dictionary) {
        alertNotADictionary(index);
        return false;
    }
    // The new level is built aside and moved in only on success, so a failure keeps the current
    // level and the XP bounds as they were.
    m_pendingLevel = std::make_unique<Level>(index);
    if (!m_pendingLevel->build(dictionary)) {
        m_pendingLevel.reset();
        return false;
    }
    m_currentLevel = std::move(m_pendingLevel);
    m_xpScore->setMaxValue(m_currentLevel->getLevelUpPoints());
    m_xpScore->setMinValue(0);
    return true;
}

// Returns null both for an index outside the table and for an entry that is not a dictionary. The
// pointer belongs to the array, so it must not be released or kept past init.
qvzorb::QVDictionary* LevelManager::entry(int index) const {
    if (!m_levelsArray || index < 0 || static_cast<unsigned int>(index) >= m_levelsArray->count()) return nullptr;
    return dynamic_cast<qvzorb::QVDictionary*>(m_levelsArray->objectAtIndex(static_cast<unsigned int>(index)));
}

// Entry 0 counts towards the size: five entries give 4, so the usable levels are 1 to 4. Without a
// table, or with an empty one, the result is -1.
int LevelManager::lastEntryIndex() const { return m_levelsArray ? static_cast<int>(m_levelsArray->count()) - 1 : -1; }

const Level& LevelManager::currentLevel() const {
    QV_ASSERT(m_currentLevel);
    return *m_currentLevel;
}
