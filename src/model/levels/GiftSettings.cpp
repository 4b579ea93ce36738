/*
 * Reads the gift's prize range and period for one level from its dictionary.
 */
#include "model/levels/GiftSettings.h"

#include "core/qvzorb/QVDictionaryUtils.h"
#include "core/log/qvAssert.h"

#include <string>

void GiftSettings::init() {
    m_minPrize = 0;
    m_maxPrize = 0;
    m_period = 0;
}

bool GiftSettings::build(qvzorb::QVDictionary* gift) {
    const std::string name = "Gift" + std::to_string(m_levelIndex);
    bool ok = QVDictUtils::readIntFromDictionary(gift, name, "MinPrize", false, m_minPrize);
    // The read comes before && ok, so a missing MinPrize does not keep the other keys from being
    // read, and one alert covers all failures.
    ok = QVDictUtils::readIntFromDictionary(gift, name, "MaxPrize", false, m_maxPrize) && ok;
    ok = QVDictUtils::readIntFromDictionary(gift, name, "Period", false, m_period) && ok;
    if (!ok) {
        qv_alert_user("Level Configuration Error",
                      "Error reading or missing keys for Gift at level " + std::to_string(m_levelIndex) + "\n");
    }
    return ok;
}
