/*
 * Keeps one restock time per stock id in the persistency and compares it with the clock's local
 * time when asked. Nothing is cached in the object, so a stored time is what marks a restock as
 * scheduled. Refilling and deleting that time go together, so one schedule refills once.
 */
#include "model/tools/Stock.h"

#include "model/tools/Tool.h"
#include "nqs/gamedata/GameDataPersistencyInterface.h"
#include "nqs/services/Clock.h"

#include <climits>

Stock::Stock(const std::string& id, NQS::Clock& clock, NQS::GameDataPersistencyInterface& persistency)
    : m_id(id), m_clock(clock), m_persistency(persistency) {}

void Stock::insertTool(const std::shared_ptr<Tool>& tool) { m_tools.insert(tool); }

bool Stock::scheduleRestock(int seconds) {
    boost::posix_time::ptime stored;
    // An existing schedule wins, so repeated calls do not postpone the restock.
    if (m_persistency.loadRestockTime(m_id, stored)) return false;
    m_persistency.saveRestockTime(m_id, m_clock.getLocalTime() + boost::posix_time::seconds(seconds));
    return true;
}

bool Stock::unscheduleRestock() {
    boost::posix_time::ptime stored;
    if (!m_persistency.loadRestockTime(m_id, stored)) return false;
    m_persistency.deleteRestockTime(m_id);
    return true;
}

int Stock::getRestockRemainingTimeInSec() const {
    boost::posix_time::ptime stored;
    if (!m_persistency.loadRestockTime(m_id, stored)) return -1;
    const boost::posix_time::time_duration left = stored - m_clock.getLocalTime();
    // A special value, such as not-a-date-time, cannot be counted down and is treated as due.
    if (left.is_special()) return 0;
    // Fractions are cut off: 1.9 seconds left gives 1, and 0.4 gives 0, already due.
    const long long seconds = left.total_microseconds() / 1000000;
    if (seconds <= 0) return 0;
    return seconds > INT_MAX ? INT_MAX : static_cast<int>(seconds);
}

int Stock::refreshStock() {
    const int remaining = getRestockRemainingTimeInSec();
    // Both -1 and a positive wait leave here.
    if (remaining != 0) return remaining;
    restock();
    m_persistency.deleteRestockTime(m_id);
    return 0;
}

bool Stock::forceRestock() {
    boost::posix_time::ptime stored;
    if (!m_persistency.loadRestockTime(m_id, stored)) return false;
    restock();
    m_persistency.deleteRestockTime(m_id);
    return true;
}

void Stock::restock() {
    for (const auto& tool : m_tools) {
        // Tools with units left, or with a count of -1, are passed over.
        if (tool->getCount() == 0) tool->restock();
    }
}
