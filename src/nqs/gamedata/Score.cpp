/*
 * Keeps a bounded integer counter and passes its changes on in a fixed order. Score only forwards
 * to ScoreInternal, where increaseValue and reset both end in setValue, the path that saves,
 * submits to the leaderboard, evaluates the bound milestones and then announces. Moving a bound
 * skips that path and touches memory only. The current and previous values work as a pair:
 * didReachValue compares both with a target, so they have to be up to date before the milestones
 * are evaluated.
 */
#include "nqs/gamedata/Score.h"

#include "nqs/gamedata/GameDataPersistencyInterface.h"
#include "nqs/gamedata/GameDataSupport.h"
#include "core/log/qvLog.h"
#include "nqs/gamedata/Milestone.h"
#include "nqs/gamedata/Scores.h"
#include "nqs/services/Clock.h"

#include <sstream>
#include <vector>

namespace NQS {

// Face: every operation runs on the internal score.

std::string Score::getID() const { return m_internal.getID(); }
void Score::setValue(int value) { m_internal.setValue(value); }
void Score::increaseValue(int delta) { m_internal.increaseValue(delta); }
int Score::getValue() const { return m_internal.getValue(); }
int Score::getInitialValue() const { return m_internal.getInitialValue(); }
bool Score::getSaveTime(boost::posix_time::ptime& time) const { return m_internal.getSaveTime(time); }
float Score::getPercentValue() const { return m_internal.getPercentValue(); }
void Score::reset() { m_internal.reset(); }
int Score::getMaxValue() const { return m_internal.getMaxValue(); }
int Score::getConfiguredMaxValue() const { return m_internal.getConfiguredMaxValue(); }
void Score::setMaxValue(int max) { m_internal.setMaxValue(max); }
int Score::getMinValue() const { return m_internal.getMinValue(); }
void Score::setMinValue(int min) { m_internal.setMinValue(min); }

ScoreInternal::ScoreInternal(const std::string& id, int initialValue, bool isDiminishing, bool useLeaderboard,
                             int storedValue, int maxValue, int minValue, GameDataPersistencyInterface& persistency,
                             Clock& clock)
    : m_id(id), m_initialValue(initialValue), m_isDiminishing(isDiminishing), m_useLeaderboard(useLeaderboard),
      m_value(storedValue), m_previousValue(storedValue), m_minValue(minValue), m_maxValue(maxValue),
      m_configuredMaxValue(maxValue), m_persistency(persistency), m_clock(clock) {}

void ScoreInternal::setValue(int value) {
    m_persistency.saveScoreSaveTime(m_id, m_clock.getLocalTime());

    int clamped = value > m_maxValue ? m_maxValue : (value < m_minValue ? m_minValue : value);
    // The comparison uses the clamped value: at 10 with a maximum of 10, setValue(15) ends here,
    // with no milestone evaluated, nothing announced and m_previousValue left as it was.
    if (clamped == m_value.load()) {
        return;
    }
    // Taken before the store, since the old value is gone afterwards and didReachValue needs it.
    m_previousValue = m_value.load();
    m_value.store(clamped);
    m_persistency.saveScore(m_id, clamped);

    if (m_useLeaderboard) {
        submitToLeaderboard(clamped);
    }

    // Evaluation may pay rewards or reset scores (this one too); copy the set
    // so a registration made meanwhile cannot disturb the walk.
    std::vector<MilestoneInternal*> milestones(m_boundMilestones.begin(), m_boundMilestones.end());
    for (MilestoneInternal* milestone : milestones) {
        milestone->evaluate();
    }

    // Observers get the score, not a number. If a milestone reset this score during the walk,
    // getValue() already gives the value after the reset, and the nested setValue has made its own
    // announcement before this one.
    gamedata::post("ScoreChanged", static_cast<ScoreInterface*>(&m_face));
    if (m_table != nullptr) {
        m_table->notifyScoresChanged(m_face);
    }
}

void ScoreInternal::increaseValue(int delta) {
    // Wider arithmetic: a delta that would overflow int still clamps.
    long long target = static_cast<long long>(getValue()) + delta;
    // A value of 2147483000 plus 1000 gives 2147484000 here and is cut to 2147483647. The lower
    // limit is the smallest int, one below kUnboundedMin, so the cast always fits; the score's own
    // bounds are applied later by setValue.
    if (target > kUnboundedMax) {
        target = kUnboundedMax;
    } else if (target < -kUnboundedMax - 1) {
        target = -kUnboundedMax - 1;
    }
    setValue(static_cast<int>(target));
}

// Worked out from the current bounds on each call, so moving a bound can change the result: a
// configured 5 gives 3 while the maximum is 3, and 5 again once the maximum is raised.
int ScoreInternal::getInitialValue() const {
    if (m_initialValue > m_maxValue) {
        return m_maxValue;
    }
    if (m_initialValue <= m_minValue) {
        return m_minValue;
    }
    return m_initialValue;
}

bool ScoreInternal::getSaveTime(boost::posix_time::ptime& time) const {
    return m_persistency.loadScoreSaveTime(m_id, time);
}

float ScoreInternal::getPercentValue() const {
    if (m_minValue == kUnboundedMin) {
        gamedata::alertLine("Cannot get % value of score " + m_id + ". min value is MIN_INT");
        return 0.0f;
    }
    if (m_maxValue == kUnboundedMax) {
        gamedata::alertLine("Cannot get % value of score " + m_id + ". max value is MAX_INT");
        return 0.0f;
    }
    // An empty range has no meaningful percentage; the 64-bit product keeps
    // wide ranges from overflowing.
    if (m_maxValue <= m_minValue) {
        return 0.0f;
    }
    long long span = static_cast<long long>(m_maxValue) - m_minValue;
    long long offset = static_cast<long long>(getValue()) - m_minValue;
    // Whole-number division comes before the conversion to float: with bounds 10 and 40 and a
    // value of 20, 1000 / 30 gives 33.
    return static_cast<float>((offset * 100) / span);
}

void ScoreInternal::reset() {
    int initial = getInitialValue();
    setValue(initial);
    // setValue leaves the old value here, or returns early without touching it. Overwriting it
    // makes the jump back to the start invisible to later didReachValue calls; milestones
    // evaluated inside setValue still saw the jump.
    m_previousValue = initial;
}

void ScoreInternal::setMaxValue(int max) {
    if (max == m_maxValue) {
        return;
    }
    m_maxValue = max;
    if (getValue() > max) {
        // With the value at 80, lowering the maximum from 100 to 50 leaves 50 here, while
        // m_previousValue and m_configuredMaxValue keep their numbers.
        m_value.store(max);
    }
}

void ScoreInternal::setMinValue(int min) {
    if (min == m_minValue) {
        return;
    }
    m_minValue = min;
    if (getValue() < min) {
        m_value.store(min);
    }
}

// Both ends count. A rise from 3 to 7 gives true for targets 3 to 7; on a diminishing score the
// fall from 7 to 3 does so for the same targets.
bool ScoreInternal::didReachValue(int target) const {
    int value = getValue();
    if (m_isDiminishing) {
        return value <= target && m_previousValue >= target;
    }
    return value >= target && m_previousValue <= target;
}

// Held as a bare pointer with no way to unregister, so the milestone must live as long as this
// score can change.
void ScoreInternal::registerMilestone(MilestoneInternal& milestone) { m_boundMilestones.insert(&milestone); }

void ScoreInternal::updateAchievement() {
    std::vector<MilestoneInternal*> milestones(m_boundMilestones.begin(), m_boundMilestones.end());
    for (MilestoneInternal* milestone : milestones) {
        milestone->updateAchievement();
    }
}

void ScoreInternal::clampValueInMemory() {
    // Crossed bounds leave no range to clamp into, so the value stays as loaded.
    if (m_minValue > m_maxValue) {
        return;
    }
    int value = getValue();
    if (value > m_maxValue) {
        m_value.store(m_maxValue);
    } else if (value < m_minValue) {
        m_value.store(m_minValue);
    }
}

void ScoreInternal::submitToLeaderboard(int value) const {
    // The leaderboard takes unsigned values: a negative one would arrive as a
    // huge number, so it is not sent at all.
    if (value < 0) {
        qvLog(QvLogLevel::Debug, "QV", "ScoreInternal: negative value %d of %s not submitted to its leaderboard", value,
              m_id.c_str());
        return;
    }
    gamedata::submitScore(m_id, static_cast<unsigned>(value));
}

} // namespace NQS
