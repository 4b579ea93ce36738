/*
 * Decides how many coins a click on the pet yields. getCoinValue counts clicks and lets through
 * each one that completes a group of m_clicksForCoin; getCoin then limits the awards by series
 * length and pause.
 */
#include "model/influences/ClickForCoins.h"

#include "core/qvzorb/QVDictionaryUtils.h"
#include "nqs/services/Clock.h"

ClickForCoins::ClickForCoins(NQS::Clock& clock) : m_lastAwardTime(clock.getLocalTime()), m_clock(clock) {}

void ClickForCoins::init() {
    m_coinValue = 0;
    m_clicksForCoin = 0;
    m_clicksSeriesLength = 0;
    m_delayBetweenSeries = 0;
}

bool ClickForCoins::build(qvzorb::QVDictionary* coins) {
    const std::string name = "ClickForCoins";
    bool ok = QVDictUtils::readIntFromDictionary(coins, name, "CoinValue", false, m_coinValue);
    ok = QVDictUtils::readIntFromDictionary(coins, name, "ClicksForCoin", false, m_clicksForCoin) && ok;
    ok = QVDictUtils::readIntFromDictionary(coins, name, "ClicksSeriesLength", false, m_clicksSeriesLength) && ok;
    ok = QVDictUtils::readIntFromDictionary(coins, name, "DelayBetweenSeries", false, m_delayBetweenSeries) && ok;
    return ok;
}

int ClickForCoins::getCoinValue() {
    // A zero setting switches the awards off, and the check also keeps the modulo below from
    // dividing by zero. Such clicks are not counted.
    if (m_clicksForCoin == 0 || m_coinValue == 0) return 0;
    ++m_clickCounter;
    if (m_clickCounter % m_clicksForCoin != 0) return 0;
    return getCoin(m_clock.getLocalTime());
}

int ClickForCoins::getCoin(const boost::posix_time::ptime& now) {
    const long long secondsSinceAward = (now - m_lastAwardTime).total_seconds();
    // The comparison is strict: with a delay of 60, an award 60 seconds after the last still
    // belongs to the old series, and one after 61 opens a new one.
    if (secondsSinceAward > m_delayBetweenSeries) {
        m_awardsInSeries = 0;
    } else if (m_awardsInSeries >= m_clicksSeriesLength) {
        // The pause is measured from the last award that was given.
        return 0;
    }
    m_lastAwardTime = now;
    ++m_awardsInSeries;
    return m_coinValue;
}
