// Coins of the store's coin packs and of one watched rewarded advertisement,
// from the "InAppCurrency" section. Called on the GL thread only.
#pragma once

#include <map>
#include <string>

namespace qvzorb {
class QVDictionary;
}

class InAppCurrency {
public:
    InAppCurrency() = default;

    // Forgets the packs (the ad reward keeps its value); called before each
    // build.
    void init();
    // "CurrencyValues" (required, product id -> coins) and "AdReward"
    // (optional, 100 until configured); both are always read.
    bool build(qvzorb::QVDictionary* section);

    // The coins of a product; 0, with a log line, for a product the section
    // does not list (the id comes from the billing path).
    int getCurrencyValue(const std::string& productId) const;
    bool isInAppCurrencyProductExist(const std::string& productId) const;
    int getAdReward() const { return m_adReward; }

private:
    std::map<std::string, int> m_currencyValues;
    int m_adReward = 100;
};
