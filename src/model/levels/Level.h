// The settings of one level: XP to finish it, the pet's look, the age text,
// every need's capacity and the periodic gift.
#pragma once

#include "model/levels/GiftSettings.h"

#include <map>
#include <string>

class Level {
public:
    // levelIndex: the table entry the level is built from (1 = first level).
    explicit Level(int levelIndex) : m_levelIndex(levelIndex), m_giftSettings(levelIndex) {}
    virtual ~Level() = default;

    virtual void init();
    // Reads every key of the entry (all required, all read even after a
    // failure) and alerts under "Level Configuration Error" on failure.
    // LevelUpPoints and every need capacity must be above 0.
    virtual bool build(qvzorb::QVDictionary* level);

    virtual int getLevelIndex() const { return m_levelIndex; }
    virtual int getLevelUpPoints() const { return m_levelUpPoints; }
    virtual int getVisualState() const { return m_visualState; }
    virtual std::string getAgeString() const { return m_ageString; }
    // A need the level does not list is a programming error (qv_assert).
    virtual int getNeedCapacity(const std::string& needId) const;

    bool hasNeedCapacity(const std::string& needId) const { return m_needsCapacities.count(needId) != 0; }
    int getGiftMinPrize() const { return m_giftSettings.getMinPrize(); }
    int getGiftMaxPrize() const { return m_giftSettings.getMaxPrize(); }
    int getGiftPeriod() const { return m_giftSettings.getPeriod(); }

private:
    bool buildGiftSettings(qvzorb::QVDictionary* level, const std::string& name);

    int m_levelIndex;
    int m_levelUpPoints = 100;
    std::string m_ageString;
    int m_visualState = 0;
    std::map<std::string, int> m_needsCapacities;
    GiftSettings m_giftSettings;
};
