/*
 * Holds a month and day checked against a fixed table and counts the days to their next
 * occurrence. build stores the pair only once both values are read and valid; until then 0/0
 * stands for no date, which the count answers with 0.
 */
#include "model/holiday/HolidayDate.h"

#include "core/qvzorb/QVDictionaryUtils.h"
#include "core/log/qvAssert.h"
#include "nqs/services/Clock.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <string>

namespace {

// A date that every year has: 29 February is left out.
bool isYearlyDate(int month, int day) {
    static const int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested first, so the table is not indexed out of range.
    return month >= 1 && month <= 12 && day >= 1 && day <= kDaysInMonth[month - 1];
}

} // namespace

HolidayDate::HolidayDate(NQS::Clock& clock) : m_clock(clock) {}

void HolidayDate::init() {
    m_month = 0;
    m_day = 0;
}

bool HolidayDate::build(qvzorb::QVDictionary* holidayDateDict) {
    QV_ASSERT(holidayDateDict);
    init();
    int month = 0;
    int day = 0;
    bool ok = QVDictUtils::readIntFromDictionary(holidayDateDict, "Holiday", "Month", false, month);
    // The read stands before && ok, so Day is still read when Month failed.
    ok = QVDictUtils::readIntFromDictionary(holidayDateDict, "Holiday", "Day", false, day) && ok;
    if (!ok) {
        return false;
    }
    if (!isYearlyDate(month, day)) {
        qv_alert_user("Holiday Configuration Error",
                      "Invalid date " + std::to_string(month) + "/" + std::to_string(day) + " for Holiday\n");
        return false;
    }
    m_month = month;
    m_day = day;
    return true;
}

int HolidayDate::getDaysTillHoliday() const {
    // Also keeps month 0 away from the date constructor, which throws on it.
    if (!isYearlyDate(m_month, m_day)) {
        return 0;
    }
    const boost::gregorian::date today = m_clock.getLocalTime().date();
    boost::gregorian::date candidate(today.year(), m_month, m_day);
    // Strictly earlier, so today itself gives 0. On 10 March, 5 March moves to next year: 360 days
    // when no 29 February lies between.
    if (candidate < today) {
        candidate = boost::gregorian::date(today.year() + 1, m_month, m_day);
    }
    return static_cast<int>((candidate - today).days());
}
