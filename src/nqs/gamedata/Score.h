// One score: NQS::ScoreInternal holds the state and the rules, NQS::Score is
// its public face (the only implementation of NQS::ScoreInterface).
#pragma once

#include "nqs/gamedata/ScoreInterface.h"

#include <atomic>
#include <set>
#include <string>

namespace NQS {

class Clock;
class GameDataPersistencyInterface;
class MilestoneInternal;
class ScoreInternal;
class ScoresInternal;

class Score final : public ScoreInterface {
public:
    explicit Score(ScoreInternal& internal) : m_internal(internal) {}
    Score(const Score&) = delete;
    Score& operator=(const Score&) = delete;

    std::string getID() const override;
    void setValue(int value) override;
    void increaseValue(int delta) override;
    int getValue() const override;
    int getInitialValue() const override;
    bool getSaveTime(boost::posix_time::ptime& time) const override;
    float getPercentValue() const override;
    void reset() override;
    int getMaxValue() const override;
    // The maximum the score was created with (the game data's); users such
    // as the level table move the working maximum, never this one.
    int getConfiguredMaxValue() const;
    void setMaxValue(int max) override;
    int getMinValue() const override;
    void setMinValue(int min) override;

    ScoreInternal& internal() const { return m_internal; }

private:
    ScoreInternal& m_internal;
};

class ScoreInternal {
public:
    // Configuration defaults of an unbounded score; getPercentValue refuses
    // exactly these bounds.
    static constexpr int kUnboundedMin = -2147483647;
    static constexpr int kUnboundedMax = 2147483647;

    // value and previousValue start at storedValue; the caller clamps.
    ScoreInternal(const std::string& id, int initialValue, bool isDiminishing, bool useLeaderboard, int storedValue,
                  int maxValue, int minValue, GameDataPersistencyInterface& persistency, Clock& clock);
    ScoreInternal(const ScoreInternal&) = delete;
    ScoreInternal& operator=(const ScoreInternal&) = delete;

    // Public operations (see NQS::ScoreInterface)
    const std::string& getID() const { return m_id; }
    void setValue(int value);
    void increaseValue(int delta);
    // Safe to read from any thread.
    int getValue() const { return m_value.load(); }
    int getInitialValue() const;
    bool getSaveTime(boost::posix_time::ptime& time) const;
    float getPercentValue() const;
    void reset();
    int getMaxValue() const { return m_maxValue; }
    int getConfiguredMaxValue() const { return m_configuredMaxValue; }
    void setMaxValue(int max);
    int getMinValue() const { return m_minValue; }
    void setMinValue(int min);

    // For milestones
    // True when the last change arrived at or crossed target from the side
    // the score counts towards.
    bool didReachValue(int target) const;
    bool isDiminishing() const { return m_isDiminishing; }
    bool usesLeaderboard() const { return m_useLeaderboard; }
    int getPreviousValue() const { return m_previousValue; }
    // A second registration of the same milestone is ignored.
    void registerMilestone(MilestoneInternal& milestone);
    // Re-sends the progress of every bound milestone to the achievements service.
    void updateAchievement();

    // Used only at creation, to pull a stored value into the bounds in memory.
    void clampValueInMemory();
    // Sends the current value to the leaderboard named by the id.
    void submitCurrentValue() const { submitToLeaderboard(getValue()); }

    Score& face() { return m_face; }
    // The table told of every change of the value (set by the table that
    // holds the score; none for a score standing alone).
    void setTable(ScoresInternal* table) { m_table = table; }

private:
    void submitToLeaderboard(int value) const;

    const std::string m_id;
    const int m_initialValue; // as configured, not clamped
    const bool m_isDiminishing;
    const bool m_useLeaderboard;
    std::atomic<int> m_value; // written on the GL thread only; read from any
    int m_previousValue;
    int m_minValue;
    int m_maxValue;
    const int m_configuredMaxValue;
    // Ordered by address: a fixed evaluation order that carries no meaning.
    std::set<MilestoneInternal*> m_boundMilestones;
    GameDataPersistencyInterface& m_persistency;
    Clock& m_clock;
    Score m_face{*this};
    ScoresInternal* m_table = nullptr;
};

} // namespace NQS
