/*
 * Keeps named periods, each a length in seconds with an optional random spread and, for one kind,
 * a level at which it expires. build() reads one period per entry and treats the NeedLimits entry
 * apart, as two limits of the object itself. Queries find the period by id and ask it. The checks
 * made while reading keep the later random draw in range, so a period is built before it is stored
 * and asked for its length.
 */
#include "model/wants/BabyWants.h"

#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "model/SectionEntries.h"
#include "core/log/qvAssert.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kAlertTitle = "BabyWants Configuration Error";

} // namespace

// ---- PeriodWithVariance ------------------------------------------------------

PeriodWithVariance::PeriodWithVariance(const std::string& id) : m_identifier(id) {}

void PeriodWithVariance::init() {
    m_period = 30.0f;
    m_variance = 0.0f;
}

bool PeriodWithVariance::build(qvzorb::QVDictionary* periodDict) {
    bool ok = QVDictUtils::readFloatFromDictionary(periodDict, m_identifier, "Period", true, m_period);
    ok = QVDictUtils::readFloatFromDictionary(periodDict, m_identifier, "Variance", true, m_variance) && ok;
    if (!ok) {
        alertMissingAttributes();
        return false;
    }
    // With the variance no larger than the period, a drawn length stays above zero: period 10 and
    // variance 10 give 20 down to 1.
    if (m_variance > m_period) {
        qv_alert_user(kAlertTitle, "Variance is bigger than Period for " + m_identifier + "\n");
        return false;
    }
    // The draw is lrand48() modulo twice the variance in whole seconds: it
    // needs at least one whole second, and no more than lrand48() spans.
    if (!std::isfinite(m_period) || m_variance + m_variance >= 2147483648.0f) {
        qv_alert_user(kAlertTitle, "Period and Variance must be numbers of seconds for " + m_identifier + "\n");
        return false;
    }
    // Written as !(x >= 0.5) so that NaN, which slips through the comparisons above, is refused
    // here along with negative values.
    if (m_variance != 0.0f && !(m_variance >= 0.5f)) {
        qv_alert_user(kAlertTitle, "Variance must be 0 or at least 0.5 for " + m_identifier + "\n");
        return false;
    }
    return true;
}

float PeriodWithVariance::getPeriod() const {
    if (m_variance == 0.0f) {
        return m_period;
    }
    // Truncated to whole seconds. Period 30 and variance 10 give a range of 20 and a draw of 0 to
    // 19, so the length runs from 40 down to 21; 20 is never reached.
    const auto range = static_cast<unsigned long>(m_variance + m_variance);
    if (range == 0) {
        return m_period;
    }
    const unsigned long drawn = static_cast<unsigned long>(lrand48()) % range;
    return (m_variance - static_cast<float>(drawn)) + m_period;
}

bool PeriodWithVariance::isExpired(int) const { return false; }

void PeriodWithVariance::alertMissingAttributes() const {
    qv_alert_user(kAlertTitle, "Missing attributes for " + m_identifier + "\n");
}

// ---- PeriodWithVarianceAndExpiredLevel ---------------------------------------

PeriodWithVarianceAndExpiredLevel::PeriodWithVarianceAndExpiredLevel(const std::string& id) : PeriodWithVariance(id) {}

void PeriodWithVarianceAndExpiredLevel::init() {
    PeriodWithVariance::init();
    m_expiredLevel = INT_MAX;
}

bool PeriodWithVarianceAndExpiredLevel::build(qvzorb::QVDictionary* periodDict) {
    bool ok = PeriodWithVariance::build(periodDict);
    ok = QVDictUtils::readIntFromDictionary(periodDict, m_identifier, "ExpiredLevel", true, m_expiredLevel) && ok;
    if (!ok) {
        alertMissingAttributes();
    }
    return ok;
}

// The level itself counts: with an expired level of 5, level 4 is not expired and level 5 is.
bool PeriodWithVarianceAndExpiredLevel::isExpired(int level) const { return level >= m_expiredLevel; }

// ---- BabyWants ---------------------------------------------------------------

void BabyWants::init() { m_periods.clear(); }

// Periods from an earlier build stay unless their key comes again; init() empties them but leaves
// the need limits as they are.
bool BabyWants::build(qvzorb::QVDictionary* babyWantsDict) {
    QV_ASSERT(babyWantsDict);
    return buildEachEntry(
        babyWantsDict, kAlertTitle, "period", [this](const std::string& key, qvzorb::QVDictionary* periodDict) {
            if (key == "NeedLimits") {
                // Limits that fail to read keep their values;
                // the build goes on.
                QVDictUtils::readIntFromDictionary(periodDict, "BabyWants", "UpperLimit", true, m_upperNeedLimit);
                QVDictUtils::readIntFromDictionary(periodDict, "BabyWants", "LowerLimit", true, m_lowerNeedLimit);
                return true;
            }
            // -1 marks the key as absent, so a configured -1 also gives the plain kind, which
            // never expires. The expiring kind reads the key again in its own build().
            int probe = -1;
            QVDictUtils::readIntFromDictionary(periodDict, "dummyForToolsFactory", "ExpiredLevel", true, probe);
            std::shared_ptr<PeriodWithVariance> period;
            if (probe == -1) {
                period = std::make_shared<PeriodWithVariance>(key);
            } else {
                period = std::make_shared<PeriodWithVarianceAndExpiredLevel>(key);
            }
            if (!period->build(periodDict)) {
                return false;
            }
            m_periods[key] = period;
            return true;
        });
}

std::shared_ptr<PeriodWithVariance> BabyWants::findPeriod(const std::string& id) const {
    auto itr = m_periods.find(id);
    QV_ASSERT(itr != m_periods.end());
    return itr->second;
}

// Draws anew on each call when there is a variance, so a caller that needs a steady length must
// keep the result.
float BabyWants::getPeriod(const std::string& id) const { return findPeriod(id)->getPeriod(); }

bool BabyWants::isExpired(const std::string& id, int level) const { return findPeriod(id)->isExpired(level); }
