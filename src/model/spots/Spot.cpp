/*
 * Keeps a mark's level in a score object instead of a field, so reads and changes of the level go
 * through m_levelScore. build() sets the score's bounds and has to succeed before a level is
 * raised. Both activate() variants test isActivated(), change the score and then post the level as
 * read back from it.
 */
#include "model/spots/Spot.h"

#include "core/qvzorb/QVDictionaryUtils.h"
#include "model/GameCharacterCallbacks.h"
#include "model/NotificationPayload.h"
#include "nqs/gamedata/ScoreInterface.h"
#include "core/log/qvAssert.h"

Spot::Spot(const std::string& id, GameCharacterCallbacks& callbacks, NQS::ScoreInterface& levelScore)
    : m_identifier(id), m_levelScore(levelScore), m_callbacks(callbacks) {}

void Spot::init() {
    m_numberOfLevels = 1;
    m_sensitivity = 1;
}

bool Spot::build(qvzorb::QVDictionary* spotDict) {
    QV_ASSERT(spotDict);
    bool ok = QVDictUtils::readIntFromDictionary(spotDict, m_identifier, "NumberOfLevels", true, m_numberOfLevels);
    // The call stands before "&& ok" so that this key is read even when the one above failed.
    ok = QVDictUtils::readIntFromDictionary(spotDict, m_identifier, "Sensitivity", true, m_sensitivity) && ok;
    // A spot without levels could never show, and a group wanting it would
    // activate it for ever.
    ok = ok && m_numberOfLevels >= 1;
    if (!ok) {
        qv_alert_user("Spot Configuration Error", "Error reading or missing keys for " + m_identifier + "\n");
        return false;
    }
    // The bounds change only once the checks have passed. With three levels the score then runs 0
    // to 3.
    m_levelScore.setMaxValue(m_numberOfLevels);
    m_levelScore.setMinValue(0);
    return true;
}

bool Spot::activate() {
    if (isActivated()) {
        return false;
    }
    // The score is written first because notifyActivate() reads the level from it.
    m_levelScore.setValue(m_numberOfLevels);
    notifyActivate();
    return true;
}

void Spot::increaseLevel() { m_levelScore.increaseValue(1); }

void Spot::decreaseLevel() { m_levelScore.increaseValue(-1); }

int Spot::getLevel() const { return m_levelScore.getValue(); }

bool Spot::isActive() const { return getLevel() > 0; }

// A plain spot rubbed down from level 3 to 1 still counts as activated, so activate() refuses it
// until it reaches 0.
bool Spot::isActivated() const { return getLevel() > 0; }

int Spot::getActivationCount() const { return getLevel() > 0 ? 1 : 0; }

void Spot::notifyActivate() const {
    NotificationPayload payload{{"spotId", getId()}, {"level", std::to_string(getLevel())}};
    m_callbacks.postNotification("ActivateSpot", payload.get());
}

bool GradualSpot::activate() {
    if (isActivated()) {
        return false;
    }
    increaseLevel();
    notifyActivate();
    return true;
}

// With three levels, a spot at level 2 is shown and can still grow; at 3 it is full.
bool GradualSpot::isActivated() const { return getLevel() >= m_numberOfLevels; }

int GradualSpot::getActivationCount() const { return getLevel(); }
