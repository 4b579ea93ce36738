/*
 * Runs a countdown from two parts of one score: the value holds the period and the save time holds
 * the start. schedule sets both with one write, the time queries compare them with the clock, and
 * the background and foreground hooks request or cancel the reminder.
 */
#include "model/gift/Gift.h"

#include "model/GameCharacterCallbacks.h"
#include "nqs/gamedata/ScoreInterface.h"
#include "nqs/services/Clock.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdlib>

Gift::Gift(GameCharacterCallbacks& callbacks, NQS::Clock& clock, NQS::ScoreInterface& score)
    : m_callbacks(callbacks), m_clock(clock), m_score(score) {}

bool Gift::schedule() {
    m_score.setValue(m_callbacks.getGiftPeriod());
    return true;
}

int Gift::getRandomPrize() const {
    const int minPrize = m_callbacks.getGiftMinPrize();
    const int maxPrize = m_callbacks.getGiftMaxPrize();
    if (maxPrize <= minPrize) {
        return minPrize;
    }
    // Widened before subtracting, so extreme bounds cannot overflow int.
    const long long range = static_cast<long long>(maxPrize) - minPrize;
    // Prizes 10 and 15 give a range of 5, hence 10 to 14.
    return static_cast<int>(minPrize + lrand48() % range);
}

int Gift::getRemainingTimeInSeconds() const {
    boost::posix_time::ptime saveTime;
    if (!m_score.getSaveTime(saveTime)) {
        return -1;
    }
    // With a period of 3600 and 900 seconds gone, 2700 remain. A clock set back makes elapsed
    // negative and the wait longer than the period.
    const long long elapsed = (m_clock.getLocalTime() - saveTime).total_seconds();
    const long long remaining = m_score.getValue() - elapsed;
    if (remaining < 0) {
        return 0;
    }
    return remaining > 2147483647LL ? 2147483647 : static_cast<int>(remaining);
}

float Gift::getRemainingTimeInPercents() const {
    int base = m_score.getValue();
    if (base <= 0) {
        base = m_callbacks.getGiftPeriod();
    }
    if (base <= 0) {
        return 0.0f;
    }
    return static_cast<float>(getRemainingTimeInSeconds()) * 100.0f / static_cast<float>(base);
}

void Gift::applicationDidEnterBackground() {
    const int remaining = getRemainingTimeInSeconds();
    // Excludes both a ready gift (0) and one never scheduled (-1).
    if (remaining > 0) {
        m_callbacks.scheduleNotification(m_notificationId, remaining);
    }
}

void Gift::applicationDidBecomeActive() { m_callbacks.unscheduleNotification(m_notificationId); }
