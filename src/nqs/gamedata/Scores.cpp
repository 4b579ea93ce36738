/*
 * Holds the scores by id, creates them from saved or initial values and passes their changes to
 * observers. Scores forwards to ScoresInternal; a ScoreInternal made here points back to its table
 * and calls notifyScoresChanged as the last step of setValue. m_tableMutex covers the score map
 * and is released before a score's rules run, because milestones and observers may call back into
 * the table and a std::mutex cannot be locked twice by one thread.
 */
#include "nqs/gamedata/Scores.h"

#include "nqs/gamedata/GameDataPersistencyInterface.h"
#include "nqs/gamedata/GameDataSupport.h"
#include "nqs/services/Clock.h"

#include <vector>

namespace NQS {

// Face

ScoreInterface& Scores::getScore(const std::string& id) { return m_internal.getScore(id).face(); }
bool Scores::exists(const std::string& id) const { return m_internal.exists(id); }
unsigned Scores::size() const { return m_internal.size(); }
void Scores::reset() { m_internal.reset(); }

void Scores::createScore(const std::string& id, int initialValue, bool isDiminishing, int maxValue, int minValue) {
    m_internal.createScore(id, initialValue, isDiminishing, maxValue, minValue, false);
}

void Scores::updateLeaderBoards() { m_internal.updateLeaderBoards(); }

bool Scores::addScoresChangeObserver(const void* owner, ScoreChangeCallback callback) {
    return m_internal.addScoresChangeObserver(owner, std::move(callback));
}

void Scores::removeScoresChangeObserver(const void* owner) { m_internal.removeScoresChangeObserver(owner); }

// The table

ScoresInternal::ScoresInternal(GameDataPersistencyInterface& persistency, Clock& clock)
    : m_persistency(persistency), m_clock(clock) {}

void ScoresInternal::createScore(const std::string& id, int initialValue, bool isDiminishing, int maxValue,
                                 int minValue, bool useLeaderboard) {
    int stored = initialValue;
    if (!m_persistency.loadScore(id, stored)) {
        // Written as configured, before any clamping: an initial value of 150 with a maximum of
        // 100 is saved as 150 while the score holds 100. A score that was loaded keeps its save
        // time.
        m_persistency.saveScore(id, initialValue);
        m_persistency.saveScoreSaveTime(id, m_clock.getLocalTime());
    }
    auto score = std::make_shared<ScoreInternal>(id, initialValue, isDiminishing, useLeaderboard, stored, maxValue,
                                                 minValue, m_persistency, m_clock);
    score->setTable(this);
    // Crossed bounds raise an alert, but the score still enters the table, with its value
    // unclamped.
    if (maxValue < minValue) {
        gamedata::alertLine("Min value is bigger then Max value for score " + id);
    } else {
        // In memory only: the stored value stays until the next change.
        score->clampValueInMemory();
    }

    std::lock_guard<std::mutex> lock(m_tableMutex);
    // emplace keeps the existing entry for a duplicate id, so references handed out by getScore
    // stay good and the new score is dropped.
    if (!m_scores.emplace(id, std::move(score)).second) {
        gamedata::alertLine("Cannot add again score " + id + ". Already exists.");
    }
}

bool ScoresInternal::addScoresChangeObserver(const void* owner, ScoreChangeCallback callback) {
    if (owner == nullptr || !callback) {
        return false;
    }
    // A second registration by the same owner returns false and keeps the first callback; it has
    // to be removed before another can take its place.
    return m_changeObservers.emplace(owner, std::move(callback)).second;
}

void ScoresInternal::removeScoresChangeObserver(const void* owner) { m_changeObservers.erase(owner); }

void ScoresInternal::notifyScoresChanged(ScoreInterface& score) {
    // Copied: a callback may register or remove observers.
    const std::vector<std::pair<const void*, ScoreChangeCallback>> observers(m_changeObservers.begin(),
                                                                             m_changeObservers.end());
    // An observer added during this round is not in the copy and first hears of the next change.
    for (const auto& observer : observers) {
        // One removed by an earlier callback of this round is not called.
        if (m_changeObservers.count(observer.first) != 0) {
            observer.second(score);
        }
    }
}

ScoreInternal& ScoresInternal::getScore(const std::string& id) const {
    std::lock_guard<std::mutex> lock(m_tableMutex);
    auto itr = m_scores.find(id);
    // Must come before the dereference, as an end iterator refers to no score.
    gamedata::check(itr != m_scores.end(), __FILE__, __LINE__, "itr != m_scores.end()");
    // The reference is used after the lock is gone; the map's shared_ptr owns the score, and
    // adding other scores does not move it.
    return *itr->second;
}

bool ScoresInternal::exists(const std::string& id) const {
    std::lock_guard<std::mutex> lock(m_tableMutex);
    return m_scores.count(id) != 0;
}

unsigned ScoresInternal::size() const {
    std::lock_guard<std::mutex> lock(m_tableMutex);
    return static_cast<unsigned>(m_scores.size());
}

// An unknown id is an ordinary result here, unlike in getScore: false, with value untouched.
bool ScoresInternal::readValue(const std::string& id, int& value) const {
    std::lock_guard<std::mutex> lock(m_tableMutex);
    auto itr = m_scores.find(id);
    if (itr == m_scores.end()) {
        return false;
    }
    value = itr->second->getValue();
    return true;
}

namespace {

// The scores in ascending id order, taken under the lock and walked without
// it: a score's rules may post notifications whose observers use the table.
std::vector<std::shared_ptr<ScoreInternal>>
snapshot(std::mutex& mutex, const std::map<std::string, std::shared_ptr<ScoreInternal>>& scores) {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<std::shared_ptr<ScoreInternal>> list;
    for (const auto& entry : scores) {
        // Copying the shared_ptr keeps the score alive for the walk. Scores created during the
        // walk are not part of it.
        list.push_back(entry.second);
    }
    return list;
}

} // namespace

void ScoresInternal::reset() {
    // The lock is released when snapshot returns, while the returned list lives until the loop
    // ends.
    for (const auto& score : snapshot(m_tableMutex, m_scores)) {
        score->reset();
    }
}

void ScoresInternal::updateLeaderBoards() {
    for (const auto& score : snapshot(m_tableMutex, m_scores)) {
        if (score->usesLeaderboard()) {
            score->submitCurrentValue();
        }
        // Runs for scores without a leaderboard too, since their milestones may still have
        // progress to send.
        score->updateAchievement();
    }
}

} // namespace NQS
