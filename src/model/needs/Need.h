// A simple need. Its value lives in the score named by its id, whose save
// time (the last change) is where every time rule starts: while the app runs
// the value moves at the on-game rate, while it is away the off-game change
// is applied in one step at the return, and while the pet sleeps the sleep
// points apply instead.
#pragma once

#include "model/needs/NeedInterface.h"

class GameCharacterCallbacks;

namespace NQS {
class Clock;
class ScoreInterface;
} // namespace NQS

class Need : public NeedInterface {
public:
    // Takes the capacity of the current level at once and bounds the score to
    // [0, capacity].
    Need(const std::string& id, GameCharacterCallbacks& callbacks, NQS::ScoreInterface& score, NQS::Clock& clock);

    void init() override;
    // Reads the need's keys with its id as the dictionary name; false when a
    // required key is missing or a value has the wrong type.
    bool build(qvzorb::QVDictionary* need) override;
    std::string getId() const override { return m_id; }
    int getValue() const override;
    bool getSavedTime(boost::posix_time::ptime& time) const override;
    void updateCapacity() override;
    int getCapacity() const override { return m_capacity; }
    bool refillNeed() override;
    bool applyInfluence(int value) override;
    bool applyInfluence(const std::string& needId, int value) override;
    void createToolInfluence(const std::string& toolId, int count) override;
    void applyToolInfluence(const std::string& toolId, int count) override;
    void applyToyInfluence(const std::string& toyId, const std::string& text, int count) override;
    void setDroppedValue(const boost::posix_time::ptime& time, float factor) override;
    float getOffGameValueChangePerSec(float factor) const override;
    int getCriticalRatio() const override { return m_criticalRatio; }
    int getRequiredLevel() const override { return m_requiredLevel; }
    void commitValue() override;
    std::shared_ptr<NeedInterface> findNeed(const std::string& needId) override;

private:
    bool isActive() const;
    // Points per second while the app runs.
    float onGameRate() const;
    // Change (points) of value since time at rate, truncated toward zero and
    // kept so that value + change stays within [0, capacity].
    int calcuateChangeFromLastSave(int value, const boost::posix_time::ptime& time, float rate) const;
    int calcuateOnGameChangeFromLastSave(int value) const;
    int clampToCapacity(long long value) const;

    std::string m_id;
    float m_onGameChangeRate = 0.0f;             // fraction of the capacity per second
    float m_offGameChangeRate = -4.6296296e-05f; // a full need empties in six hours
    float m_onGameSleepChangePoints = 0.0f;      // points per second
    float m_offGameSleepChangePoints = 0.0f;     // points per second; 0: the off-game rate applies
    int m_criticalRatio = 30;
    int m_capacity = 0;
    int m_requiredLevel = 1;
    GameCharacterCallbacks& m_callbacks;
    NQS::ScoreInterface& m_score;
    NQS::Clock& m_clock;
};
