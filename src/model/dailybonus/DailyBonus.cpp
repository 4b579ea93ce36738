/*
 * Keeps a streak of calendar days in a score and maps a streak day to a bonus from a configured
 * list. The score's value is the streak, and its save time tells when it was last counted. init
 * must run before build, since build appends to the list, and build must succeed before
 * calculateDay, which asserts on the score.
 */
#include "model/dailybonus/DailyBonus.h"

#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"
#include "nqs/gamedata/ScoreInterface.h"
#include "core/log/qvAssert.h"
#include "nqs/services/Clock.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

DailyBonus::DailyBonus(NQS::Clock& clock) : m_clock(clock) {}

void DailyBonus::init() {
    m_bonuses.clear();
    m_score = nullptr;
}

bool DailyBonus::build(qvzorb::QVDictionary* section, NQS::ScoreInterface& score) {
    QV_ASSERT(section);
    auto* bonuses = section->objectForKey<qvzorb::QVArray*>("Bonuses");
    if (bonuses == nullptr) {
        qv_alert_user("DailyBonus Configuration Error", "Missing attributes for Bonuses\n");
        return false;
    }
    for (unsigned int i = 0; i < bonuses->count(); ++i) {
        auto* key = dynamic_cast<qvzorb::QVString*>(bonuses->objectAtIndex(i));
        if (key == nullptr) {
            qv_alert_user("DailyBonus Configuration Error", "Every entry of Bonuses must be a number\n");
            m_bonuses.clear();
            return false;
        }
        m_bonuses.push_back(key->intValue());
    }
    if (m_bonuses.size() < 2) {
        qv_alert_user("DailyBonus Configuration Error", "Bonuses must list the bonus of day 0 and of at least day 1\n");
        m_bonuses.clear();
        return false;
    }
    m_score = &score;
    m_score->setMinValue(0);
    // The highest streak day is the last index: four bonuses allow days 0 to 3.
    m_score->setMaxValue(static_cast<int>(m_bonuses.size()) - 1);
    return true;
}

int DailyBonus::calculateDay() {
    QV_ASSERT(m_score);
    // Zero means no streak yet, so the first day is counted without looking at the save time.
    if (m_score->getValue() == 0) {
        m_score->setValue(1);
        return 1;
    }
    boost::posix_time::ptime lastSaveTime;
    QV_ASSERT(m_score->getSaveTime(lastSaveTime));
    const boost::gregorian::date today = m_clock.getLocalTime().date();
    const boost::gregorian::date counted = lastSaveTime.date();
    if (counted == today) {
        return 0;
    }
    // Dates are compared, not hours: counted at 23:50 and opened at 00:10 still adds a day. Any
    // other gap, including a save date ahead of today, restarts at 1.
    if (counted + boost::gregorian::days(1) == today) {
        m_score->increaseValue(1);
    } else {
        m_score->setValue(1);
    }
    return m_score->getValue();
}

int DailyBonus::getDay() const { return m_score != nullptr ? m_score->getValue() : 0; }

int DailyBonus::getBonusForDay(unsigned int day) const {
    if (m_bonuses.empty()) {
        return 0;
    }
    // With bonuses 0, 10 and 20, day 5 gives 20.
    return day < m_bonuses.size() ? m_bonuses[day] : m_bonuses.back();
}
