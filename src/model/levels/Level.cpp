/*
 * Holds the settings of one level table entry and checks them while reading. build collects
 * failures in one flag instead of stopping, so one run reports as many problems of an entry as
 * possible, and a Level whose build returned false should not be used.
 */
#include "model/levels/Level.h"

#include "core/qvzorb/QVDictionaryUtils.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/log/qvAssert.h"

void Level::init() {
    m_levelUpPoints = 100;
    m_ageString.clear();
    m_visualState = 0;
    m_needsCapacities.clear();
    m_giftSettings.init();
}

bool Level::build(qvzorb::QVDictionary* level) {
    const std::string name = "Level" + std::to_string(m_levelIndex);
    bool ok = QVDictUtils::readIntFromDictionary(level, name, "LevelUpPoints", false, m_levelUpPoints);
    ok = QVDictUtils::readIntFromDictionary(level, name, "VisualState", false, m_visualState) && ok;
    ok = QVDictUtils::readStringFromDictionary(level, name, "AgeString", false, m_ageString) && ok;
    ok = QVDictUtils::readStrToIntDictFromDictionary(level, name, "NeedCapacities", false, m_needsCapacities) && ok;
    ok = buildGiftSettings(level, name) && ok;

    // XP percentages and need percentages divide by these.
    if (m_levelUpPoints <= 0) {
        qv_alert_user("Level Configuration Error", "LevelUpPoints of " + name + " must be above 0\n");
        ok = false;
    }
    for (const auto& [needId, capacity] : m_needsCapacities) {
        if (capacity <= 0) {
            qv_alert_user("Level Configuration Error", "Capacity of " + needId + " in " + name + " must be above 0\n");
            ok = false;
        }
    }

    if (!ok) qv_alert_user("Level Configuration Error", "Error reading or missing keys for " + name + "\n");
    return ok;
}

// level must not be null here. A missing key gets no alert of its own, because the closing alert
// in build covers it; a value of the wrong type is named separately.
bool Level::buildGiftSettings(qvzorb::QVDictionary* level, const std::string& name) {
    qvzorb::QVObject* gift = level->objectForKey("GiftSettings");
    if (!gift) return false;
    auto* giftDictionary = dynamic_cast<qvzorb::QVDictionary*>(gift);
    if (!giftDictionary) {
        qv_alert_user("Level Configuration Error", "\"GiftSettings\" key for " + name + " is not a dictionary\n");
        return false;
    }
    return m_giftSettings.build(giftDictionary);
}

int Level::getNeedCapacity(const std::string& needId) const {
    auto itr = m_needsCapacities.find(needId);
    // Callers that are unsure whether the level lists the need have to ask hasNeedCapacity first,
    // since the iterator is dereferenced right after this.
    QV_ASSERT(itr != m_needsCapacities.end());
    return itr->second;
}
