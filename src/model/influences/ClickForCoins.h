// Coins for pressing the pet's body: every "ClicksForCoin"-th click is a
// candidate for an award of "CoinValue" coins, at most "ClicksSeriesLength"
// awards make one quick series, and a new series starts only after more than
// "DelayBetweenSeries" seconds without an award. Nothing of it is saved: the
// counters restart with every process.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

namespace NQS {
class Clock;
}
namespace qvzorb {
class QVDictionary;
}

class ClickForCoins {
public:
    // The last award is taken to be now, so the first series starts after a
    // pause like any other.
    explicit ClickForCoins(NQS::Clock& clock);

    // Zeroes the four settings; the counters stay.
    void init();
    // Reads the "Coins" dictionary (all four keys required integers, all read
    // even after a failure); true only when all four were read.
    bool build(qvzorb::QVDictionary* coins);

    // One click: the coins it yields, 0 for none. The clock is read only on
    // candidate clicks.
    int getCoinValue();
    // The award step of a candidate click at now: a new series after a pause
    // longer than "DelayBetweenSeries", none once the series is full.
    int getCoin(const boost::posix_time::ptime& now);

private:
    int m_coinValue = 0;
    int m_clicksForCoin = 0;
    int m_clicksSeriesLength = 0;
    int m_delayBetweenSeries = 0; // seconds
    int m_clickCounter = 0;
    int m_awardsInSeries = 0;
    boost::posix_time::ptime m_lastAwardTime; // local time
    NQS::Clock& m_clock;
};
