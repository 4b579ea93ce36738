// Drives a percentage (0..100) from one value to another; the target node
// must implement PercentageHolder (progress timers do).
#pragma once

#include "engine/Action.h"

namespace engine {

class PercentageHolder {
public:
    virtual ~PercentageHolder() = default;
    virtual void setPercentage(float percent) = 0;
    virtual float getPercentage() const = 0;
};

class ProgressFromTo : public IntervalAction {
public:
    static ProgressFromTo* create(float seconds, float fromPercent, float toPercent) {
        return makeAction<ProgressFromTo>(seconds, fromPercent, toPercent);
    }
    bool init(float seconds, float fromPercent, float toPercent);
    // A target that is not a PercentageHolder is left alone (with a log line).
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressFromTo* clone() const override { return create(m_duration, m_from, m_to); }
    ProgressFromTo* reverse() const override { return create(m_duration, m_to, m_from); }

private:
    float m_from = 0, m_to = 100;
    PercentageHolder* m_holder = nullptr;
};

} // namespace engine
