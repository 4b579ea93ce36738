// A yearly holiday from a start date to an end date (both included), and how
// many calendar days remain until it begins: 0 while it is on, also across
// the turn of the year. Called on the GL thread only.
#pragma once

#include "model/holiday/HolidayDate.h"

class Holiday {
public:
    // clock must outlive the holiday.
    explicit Holiday(NQS::Clock& clock);

    // Both dates back to none.
    void init();
    // "StartDate" and "EndDate", each {"Month", "Day"}. Missing or not
    // dictionaries: false without an alert of its own. A null section is a
    // programming error.
    bool build(qvzorb::QVDictionary* holidayDict);
    // Days until the start; 0 while the holiday is on, and 0 when no holiday
    // was built.
    int getDaysTillHoliday() const;

private:
    HolidayDate m_start;
    HolidayDate m_end;
    bool m_built = false;
};
