#include "model/holiday/Holiday.h"

#include "core/qvzorb/QVDictionary.h"
#include "core/log/qvAssert.h"

#include <string>
#include <utility>

Holiday::Holiday(NQS::Clock& clock) : m_start(clock), m_end(clock) {}

void Holiday::init() {
    m_start.init();
    m_end.init();
    m_built = false;
}

bool Holiday::build(qvzorb::QVDictionary* holidayDict) {
    QV_ASSERT(holidayDict);
    auto* startDict = holidayDict->objectForKey<qvzorb::QVDictionary*>("StartDate");
    auto* endDict = holidayDict->objectForKey<qvzorb::QVDictionary*>("EndDate");
    // Missing and not a dictionary alike; each date that is wrong is named.
    for (const auto& [key, date] : {std::pair<const char*, qvzorb::QVDictionary*>{"StartDate", startDict},
                                    std::pair<const char*, qvzorb::QVDictionary*>{"EndDate", endDict}}) {
        if (date == nullptr)
            qv_alert_user("Holiday Configuration Error", std::string("Missing attributes for ") + key + "\n");
    }
    if (startDict == nullptr || endDict == nullptr) {
        return false;
    }
    const bool startBuilt = m_start.build(startDict);
    const bool endBuilt = m_end.build(endDict);
    m_built = startBuilt && endBuilt;
    return m_built;
}

int Holiday::getDaysTillHoliday() const {
    if (!m_built) {
        return 0;
    }
    const int tillStart = m_start.getDaysTillHoliday();
    const int tillEnd = m_end.getDaysTillHoliday();
    if (tillStart == 0 || tillEnd == 0) {
        return 0;
    }
    // The start comes before the next end: the holiday lies ahead. Equal
    // counts mean a one-day holiday that is not today.
    if (tillStart <= tillEnd) {
        return tillStart;
    }
    return 0;
}
