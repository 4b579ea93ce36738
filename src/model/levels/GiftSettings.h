// The periodic gift at one level: prize range in coins and period in seconds.
#pragma once

namespace qvzorb {
class QVDictionary;
}

class GiftSettings {
public:
    explicit GiftSettings(int levelIndex) : m_levelIndex(levelIndex) {}
    virtual ~GiftSettings() = default;

    virtual void init();
    // Reads "MinPrize", "MaxPrize" and "Period" (all required, all read);
    // alerts "Error reading or missing keys for Gift at level N" on failure.
    virtual bool build(qvzorb::QVDictionary* gift);

    int getMinPrize() const { return m_minPrize; }
    int getMaxPrize() const { return m_maxPrize; }
    int getPeriod() const { return m_period; }

private:
    int m_levelIndex; // for messages
    int m_minPrize = 0;
    int m_maxPrize = 0;
    int m_period = 0; // seconds
};
