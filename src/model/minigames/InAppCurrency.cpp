/*
 * Maps product ids from the configuration to coins; the existence check tells a product listed
 * with 0 coins from an unknown one, as the value lookup returns 0 for both.
 */
#include "model/minigames/InAppCurrency.h"

#include "core/qvzorb/QVDictionaryUtils.h"
#include "core/log/qvLog.h"

void InAppCurrency::init() { m_currencyValues.clear(); }

bool InAppCurrency::build(qvzorb::QVDictionary* section) {
    bool ok = QVDictUtils::readStrToIntDictFromDictionary(section, "InAppCurrency", "CurrencyValues", false,
                                                          m_currencyValues);
    ok = QVDictUtils::readIntFromDictionary(section, "InAppCurrency", "AdReward", true, m_adReward) && ok;
    return ok;
}

int InAppCurrency::getCurrencyValue(const std::string& productId) const {
    // One find serves both the check and the value, and unlike operator[] it adds no entry for an
    // unknown id.
    auto itr = m_currencyValues.find(productId);
    if (itr == m_currencyValues.end()) {
        qvLog(QvLogLevel::Error, "QV", "InAppCurrency: ERROR unknown product %s is worth no coins\n",
              productId.c_str());
        return 0;
    }
    return itr->second;
}

bool InAppCurrency::isInAppCurrencyProductExist(const std::string& productId) const {
    return m_currencyValues.count(productId) != 0;
}
