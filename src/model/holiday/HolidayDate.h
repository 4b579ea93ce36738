// A day of the year (month and day, the same every year) and how many
// calendar days remain until its next occurrence, in local time.
#pragma once

namespace NQS {
class Clock;
}

namespace qvzorb {
class QVDictionary;
}

class HolidayDate {
public:
    // clock must outlive the date; only its local time is read.
    explicit HolidayDate(NQS::Clock& clock);

    // Month and day back to 0 (no date).
    void init();
    // Reads "Month" and "Day"; a date that not every year has (month outside
    // 1..12, a day the month lacks, 29 February) is alerted and false, and
    // leaves no date. A null dictionary is a programming error.
    bool build(qvzorb::QVDictionary* holidayDateDict);
    // Whole days from today to the next occurrence, 0 when it is today (and
    // when there is no date).
    int getDaysTillHoliday() const;

private:
    NQS::Clock& m_clock;
    int m_month = 0;
    int m_day = 0;
};
