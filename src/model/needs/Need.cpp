/*
 * Works out a need's present value from the stored score and the time since it was saved, so no
 * timer has to update it. Reading adds the on-game change without storing it; influences, off-game
 * drops and commits store the new sum, and later changes count from that save. The rate follows
 * the cached capacity, the sleeping mode and the pet's level, so commitValue has to run before one
 * of these changes, or the new rate would also cover the time already past.
 */
#include "model/needs/Need.h"

#include "core/qvzorb/QVDictionaryUtils.h"
#include "model/GameCharacterCallbacks.h"
#include "nqs/gamedata/ScoreInterface.h"
#include "core/log/qvLog.h"
#include "nqs/services/Clock.h"

#include <algorithm>
#include <cmath>

Need::Need(const std::string& id, GameCharacterCallbacks& callbacks, NQS::ScoreInterface& score, NQS::Clock& clock)
    : m_id(id), m_callbacks(callbacks), m_score(score), m_clock(clock) {
    // The callbacks must already be able to give a capacity when a need is constructed.
    m_capacity = m_callbacks.getNeedCapacity(m_id);
    m_score.setMaxValue(m_capacity);
    m_score.setMinValue(0);
}

void Need::init() {
    m_onGameChangeRate = 0.0f;
    // With capacity 100 and factor 1 this is about -0.00463 points per second, or -16.67 after an
    // hour, applied as -16.
    m_offGameChangeRate = -4.6296296e-05f;
    m_onGameSleepChangePoints = 0.0f;
    m_offGameSleepChangePoints = 0.0f;
    m_criticalRatio = 30;
    m_requiredLevel = 1;
}

bool Need::build(qvzorb::QVDictionary* need) {
    // Each later read stands left of && ok, so one bad key does not keep the others from being
    // read.
    bool ok = QVDictUtils::readFloatFromDictionary(need, m_id, "OnGameChangeRate", false, m_onGameChangeRate);
    ok = QVDictUtils::readFloatFromDictionary(need, m_id, "OffGameChangeRate", true, m_offGameChangeRate) && ok;
    ok =
        QVDictUtils::readFloatFromDictionary(need, m_id, "OnGameSleepChangePoints", false, m_onGameSleepChangePoints) &&
        ok;
    ok = QVDictUtils::readFloatFromDictionary(need, m_id, "OffGameSleepChangePoints", true,
                                              m_offGameSleepChangePoints) &&
         ok;
    ok = QVDictUtils::readIntFromDictionary(need, m_id, "CriticalRatio", true, m_criticalRatio) && ok;
    ok = QVDictUtils::readIntFromDictionary(need, m_id, "RequiredLevel", true, m_requiredLevel) && ok;
    // "inf" or "nan" in the file would turn every change into a number no
    // int can hold.
    for (float rate : {m_onGameChangeRate, m_offGameChangeRate, m_onGameSleepChangePoints, m_offGameSleepChangePoints})
        ok = std::isfinite(rate) && ok;
    return ok;
}

int Need::getValue() const {
    const int value = m_score.getValue();
    // The change is already bounded by value and capacity, so the sum needs no further clamp.
    return value + calcuateOnGameChangeFromLastSave(value);
}

bool Need::getSavedTime(boost::posix_time::ptime& time) const { return m_score.getSaveTime(time); }

void Need::updateCapacity() {
    m_capacity = m_callbacks.getNeedCapacity(m_id);
    m_score.setMaxValue(m_capacity);
}

bool Need::refillNeed() {
    // Does not ask isActive(), so a need below its required level is filled too.
    m_score.setValue(m_capacity);
    return true;
}

bool Need::applyInfluence(int value) {
    // Returns before any write, so the save time stays as well.
    if (!isActive()) return false;
    const int stored = m_score.getValue();
    const int change = calcuateOnGameChangeFromLastSave(stored);
    // Added in long long so that a large value cannot overflow: with capacity 100, stored 80,
    // change -5 and value 40 the sum 115 is stored as 100.
    const int newValue = clampToCapacity(static_cast<long long>(stored) + change + value);
    // Stamps now as the save time: the change so far becomes permanent and
    // the time rule restarts.
    m_score.setValue(newValue);
    qvLog(QvLogLevel::Debug, "QV", "Applying influence on Need %s: %d + %d = %d", m_id.c_str(), stored + change, value,
          newValue);
    return true;
}

bool Need::applyInfluence(const std::string& needId, int value) { return needId == m_id && applyInfluence(value); }

void Need::createToolInfluence(const std::string& toolId, int count) {
    const int influence = m_callbacks.getToolInfluenceOnNeed(toolId, m_id, count);
    m_callbacks.createInfluence({{m_id, influence}});
}

void Need::applyToolInfluence(const std::string& toolId, int count) {
    const int influence = m_callbacks.getToolInfluenceOnNeed(toolId, m_id, count);
    qvLog(QvLogLevel::Debug, "QV", "Applying Tool %s on Need %s: influence=%d", toolId.c_str(), m_id.c_str(),
          influence);
    applyInfluence(influence);
}

void Need::applyToyInfluence(const std::string& toyId, const std::string& text, int count) {
    applyInfluence(m_callbacks.getToyInfluenceOnNeed(toyId, m_id, text, count));
}

void Need::setDroppedValue(const boost::posix_time::ptime& time, float factor) {
    const int stored = m_score.getValue();
    // Counts from the caller's time, not from the score's save time. With stored 80, capacity 100,
    // factor 0.5 and the default rate, two hours give -16.67, so 64 is stored. An inactive need
    // has rate 0: its value stays but is still written.
    const int change = calcuateChangeFromLastSave(stored, time, getOffGameValueChangePerSec(factor));
    m_score.setValue(clampToCapacity(static_cast<long long>(stored) + change));
}

float Need::getOffGameValueChangePerSec(float factor) const {
    if (!isActive()) return 0.0f;
    // Sleep points are absolute, so neither factor nor capacity scales them.
    if (m_callbacks.isInSleepingMode() && m_offGameSleepChangePoints != 0.0f) return m_offGameSleepChangePoints;
    return factor * m_offGameChangeRate * static_cast<float>(m_capacity);
}

void Need::commitValue() {
    const int stored = m_score.getValue();
    m_score.setValue(clampToCapacity(static_cast<long long>(stored) + calcuateOnGameChangeFromLastSave(stored)));
}

// There is nothing below a simple need to search; findNeedIn matches a need's own id by its map
// key before calling this.
std::shared_ptr<NeedInterface> Need::findNeed(const std::string&) { return nullptr; }

bool Need::isActive() const { return m_callbacks.getCurrentLevel() >= m_requiredLevel; }

float Need::onGameRate() const {
    if (!isActive()) return 0.0f;
    // Here 0 sleep points mean no change during sleep, unlike the off-game rule, where 0 falls
    // back to the waking rate.
    if (m_callbacks.isInSleepingMode()) return m_onGameSleepChangePoints;
    return static_cast<float>(m_capacity) * m_onGameChangeRate;
}

int Need::calcuateChangeFromLastSave(int value, const boost::posix_time::ptime& time, float rate) const {
    const boost::posix_time::time_duration elapsed = m_clock.getLocalTime() - time;
    // Only whole seconds count. A special duration, as from an unset time, counts as 0, and so
    // does a negative one after the clock was set back.
    long long seconds = elapsed.is_special() ? 0 : elapsed.total_microseconds() / 1000000;
    if (seconds < 0) seconds = 0;
    const float change = rate * static_cast<float>(seconds);
    // Bounded before the conversion, so that a long absence cannot overflow.
    const float lowest = -static_cast<float>(value);
    // Value 80 of capacity 100 allows changes from -80 to +20, so a computed -95.5 becomes -80.
    const float highest = static_cast<float>(m_capacity - value);
    // std::clamp needs its bounds in order, and a negative capacity would swap them.
    return static_cast<int>(std::clamp(change, std::min(lowest, highest), std::max(lowest, highest)));
}

int Need::calcuateOnGameChangeFromLastSave(int value) const {
    boost::posix_time::ptime saved;
    // A value that was never saved has no start time, so it has not changed yet.
    if (!m_score.getSaveTime(saved)) return 0;
    return calcuateChangeFromLastSave(value, saved, onGameRate());
}

int Need::clampToCapacity(long long value) const {
    // A negative capacity counts as 0, which keeps the upper bound from falling below the lower.
    return static_cast<int>(std::clamp<long long>(value, 0, std::max(m_capacity, 0)));
}
