// The restock timer of the stock tools that share one stock id. The restock
// time is kept through the game-data persistency under the stock id, so a
// Stock constructed again over the same persistency finds its schedule. It
// holds no timer of its own: a due restock happens only in refreshStock().
#pragma once

#include <memory>
#include <set>
#include <string>

class Tool;

namespace NQS {
class Clock;
class GameDataPersistencyInterface;
} // namespace NQS

class Stock {
public:
    // Reads and writes nothing.
    Stock(const std::string& id, NQS::Clock& clock, NQS::GameDataPersistencyInterface& persistency);

    std::string getId() const { return m_id; }
    // A tool already in the stock is not added twice.
    void insertTool(const std::shared_ptr<Tool>& tool);
    // Schedules a restock seconds from now; false, and the running schedule
    // stays, when one is already scheduled.
    bool scheduleRestock(int seconds);
    // Cancels without refilling; false when nothing is scheduled.
    bool unscheduleRestock();
    // Seconds until the scheduled restock, 0 when it is due, -1 when none.
    int getRestockRemainingTimeInSec() const;
    // Refills and unschedules when the restock is due; returns the seconds
    // left (0 after a refill, -1 when nothing is scheduled).
    int refreshStock();
    // Refills and unschedules at once; false (nothing refilled) when nothing
    // is scheduled.
    bool forceRestock();
    // Restocks every tool of the stock whose count is exactly 0.
    void restock();

private:
    std::string m_id;
    std::set<std::shared_ptr<Tool>> m_tools;
    NQS::Clock& m_clock;
    NQS::GameDataPersistencyInterface& m_persistency;
};
