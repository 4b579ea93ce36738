// Timing and limits of the pet's wants bubbles, from the "BabyWants"
// section: named periods in seconds, each drawn afresh around its configured
// value on every query and optionally expiring from a character level, and
// the two need limits (percent) the screens compare needs with.
// Called on the GL thread only.
#pragma once

#include <climits>
#include <map>
#include <memory>
#include <string>

namespace qvzorb {
class QVDictionary;
}

class PeriodWithVariance {
public:
    // Period 30 s, variance 0.
    explicit PeriodWithVariance(const std::string& id);
    virtual ~PeriodWithVariance() = default;

    virtual void init();
    // "Period" and "Variance" (optional). Alerted and false when either fails
    // to read, when the variance exceeds the period, or when it is neither 0
    // nor at least 0.5 (no whole-second range to draw from).
    virtual bool build(qvzorb::QVDictionary* periodDict);
    // Seconds: the period when the variance is 0; else drawn with lrand48 from
    // period - variance + 1 .. period + variance (for a whole variance).
    virtual float getPeriod() const;
    // Never, for this kind.
    virtual bool isExpired(int level) const;

    const std::string& getId() const { return m_identifier; }

protected:
    void alertMissingAttributes() const;

    std::string m_identifier;
    float m_period = 30.0f;  // seconds
    float m_variance = 0.0f; // seconds
};

class PeriodWithVarianceAndExpiredLevel : public PeriodWithVariance {
public:
    explicit PeriodWithVarianceAndExpiredLevel(const std::string& id);

    void init() override;
    // The period's keys, then "ExpiredLevel" (optional).
    bool build(qvzorb::QVDictionary* periodDict) override;
    // From the expiry level on.
    bool isExpired(int level) const override;

private:
    int m_expiredLevel = INT_MAX;
};

class BabyWants {
public:
    BabyWants() = default;

    // Drops the periods (the limits keep their values); called before each
    // build.
    void init();
    // "NeedLimits" {"UpperLimit", "LowerLimit"} and one period per other key,
    // stopping at the first bad one (alerted; periods before it stay). An
    // empty section is false without an alert; a null one a programming error.
    bool build(qvzorb::QVDictionary* babyWantsDict);

    // A period the section lacks is a programming error.
    std::shared_ptr<PeriodWithVariance> findPeriod(const std::string& id) const;
    float getPeriod(const std::string& id) const;
    bool isExpired(const std::string& id, int level) const;
    int getLowerNeedLimit() const { return m_lowerNeedLimit; }
    int getUpperNeedLimit() const { return m_upperNeedLimit; }

private:
    std::map<std::string, std::shared_ptr<PeriodWithVariance>> m_periods;
    int m_upperNeedLimit = 95; // percent
    int m_lowerNeedLimit = 70; // percent
};
