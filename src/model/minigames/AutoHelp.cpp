/*
 * Turns three optional settings into hint delays that the pet's level can switch off; the level is
 * asked from the callbacks at each call, so reaching the expiry level takes effect without a
 * rebuild.
 */
#include "model/minigames/AutoHelp.h"

#include "core/qvzorb/QVDictionaryUtils.h"
#include "model/GameCharacterCallbacks.h"

AutoHelp::AutoHelp(GameCharacterCallbacks& callbacks) : m_callbacks(callbacks) {}

bool AutoHelp::build(qvzorb::QVDictionary* section) {
    bool ok = QVDictUtils::readIntFromDictionary(section, "AutoHelp", "InitialDelay", true, m_initialDelay);
    // The read stands left of && so that it runs even after an earlier failure.
    ok = QVDictUtils::readIntFromDictionary(section, "AutoHelp", "PeriodicDelay", true, m_periodicDelay) && ok;
    ok = QVDictUtils::readIntFromDictionary(section, "AutoHelp", "ExpiredLevel", true, m_expiredLevel) && ok;
    return ok;
}

int AutoHelp::getInitialDelay() const { return m_callbacks.getCurrentLevel() < m_expiredLevel ? m_initialDelay : -1; }

int AutoHelp::getPeriodicDelay() const { return m_callbacks.getCurrentLevel() < m_expiredLevel ? m_periodicDelay : -1; }
