/*
 * Turns the percentage of a need into a wanted number of activation units and activates random
 * spots until the group shows that many. The shown units are not stored but summed from the spots'
 * levels on each call, so a level changed elsewhere is taken into account. activateSpots() only
 * adds units: when the need recovers, spots stay until their levels are lowered. build() must
 * succeed first, since it supplies the interval that the wanted number is divided by.
 */
#include "model/spots/Spots.h"

#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "model/GameCharacterCallbacks.h"
#include "nqs/gamedata/ScoreInterface.h"
#include "core/log/qvAssert.h"

#include <cstdlib>

namespace {

constexpr const char* kAlertTitle = "Spots Configuration Error";

} // namespace

Spots::Spots(const std::string& name, GameCharacterCallbacks& callbacks) : m_name(name), m_callbacks(callbacks) {}

// The interval of 0 also keeps activateSpots() idle until the next build.
void Spots::init() {
    m_influencingNeed.clear();
    m_changeThreshold = 0;
    m_changeInterval = 0;
    m_requiredLevel = 1;
    m_spots.clear();
}

bool Spots::build(qvzorb::QVDictionary* spotsDict, NQS::ScoresInterface& scores) {
    QV_ASSERT(spotsDict);
    bool ok = QVDictUtils::readStringFromDictionary(spotsDict, m_name, "InfluencedByNeed", false, m_influencingNeed);
    ok = QVDictUtils::readIntFromDictionary(spotsDict, m_name, "ChangeThreshold", false, m_changeThreshold) && ok;
    ok = QVDictUtils::readIntFromDictionary(spotsDict, m_name, "ChangeInterval", false, m_changeInterval) && ok;
    ok = QVDictUtils::readIntFromDictionary(spotsDict, m_name, "RequiredLevel", true, m_requiredLevel) && ok;
    // Runs even when a key above failed, so that faults in the spots are alerted in the same pass.
    ok = buildSpots(spotsDict, scores) && ok;
    if (!ok) {
        qv_alert_user(kAlertTitle, "Error reading or missing keys for " + m_name + "\n");
        return false;
    }
    // The wanted number of units is a division by the interval.
    if (m_changeInterval <= 0) {
        qv_alert_user(kAlertTitle, "ChangeInterval must be positive for " + m_name + "\n");
        return false;
    }
    // A need percentage: beyond it the group would want units no need can
    // call for, and activate one by one up to billions of levels.
    if (m_changeThreshold < 0 || m_changeThreshold > 100) {
        qv_alert_user(kAlertTitle, "ChangeThreshold must be a need percentage for " + m_name + "\n");
        return false;
    }
    return true;
}

// Spots are appended one by one, so those before a bad entry stay in m_spots when this returns
// false. A null array fails, while an empty one succeeds and gives a group that never activates
// anything.
bool Spots::buildSpots(qvzorb::QVDictionary* spotsDict, NQS::ScoresInterface& scores) {
    auto* spots = spotsDict->objectForKey<qvzorb::QVArray*>("Spots");
    if (spots == nullptr) {
        return false;
    }
    for (unsigned int i = 0; i < spots->count(); ++i) {
        auto* spotDict = dynamic_cast<qvzorb::QVDictionary*>(spots->objectAtIndex(i));
        // The group's alert follows, as for a spot without a name.
        if (spotDict == nullptr) {
            return false;
        }
        std::string name;
        // Stays false when the optional key is left out, which gives a plain spot.
        bool isGradual = false;
        if (!QVDictUtils::readStringFromDictionary(spotDict, m_name, "Name", false, name)) {
            return false;
        }
        QVDictUtils::readBoolFromDictionary(spotDict, m_name, "IsGradual", true, isGradual);
        // Tested before getScore() so that an undeclared score ends in an alert naming the spot.
        if (!scores.exists(name)) {
            qv_alert_user(kAlertTitle, "The game data declares no score for the spot " + name + "\n");
            return false;
        }
        NQS::ScoreInterface& levelScore = scores.getScore(name);
        std::shared_ptr<Spot> spot = isGradual ? std::make_shared<GradualSpot>(name, m_callbacks, levelScore)
                                               : std::make_shared<Spot>(name, m_callbacks, levelScore);
        if (!spot->build(spotDict)) {
            return false;
        }
        // Added only after its own build, so each spot in the group has at least one level.
        m_spots.push_back(spot);
    }
    return true;
}

bool Spots::activateSpots(int level) {
    // The interval test protects the division below in a group that has not been built.
    if (m_influencingNeed.empty() || level < m_requiredLevel || m_changeInterval <= 0) {
        return false;
    }
    const int percents = m_callbacks.getNeedValueInPercents(m_influencingNeed);
    // Integer division drops the remainder. With threshold 70 and interval 20, a need at 25
    // percent wants 45 / 20 = 2 units and one at 55 wants none. A need above the threshold gives
    // zero or a negative number, and the loop does not run.
    const int wanted = (m_changeThreshold - percents) / m_changeInterval;
    bool result = false;
    int shown = getNumberOfActivatedSpots();
    while (shown < wanted) {
        result = activateSpot();
        // A spot listed again with fewer levels (by a later group, sharing
        // its score) is capped below its own top: activating it gains
        // nothing, and the group would try for ever.
        const int before = shown;
        shown = getNumberOfActivatedSpots();
        if (!result || shown <= before) {
            break;
        }
    }
    return result;
}

bool Spots::activateSpot() {
    // This test must come first: with every spot activated the draw below would never end, and
    // without spots the modulo would divide by zero. allSpotsActive() is true in both cases.
    if (allSpotsActive()) {
        return false;
    }
    unsigned long index = 0;
    do {
        // Draws again until it hits a spot that can still be activated, which gives those spots
        // equal chances. With four of five spots activated this takes about five draws on average.
        // A gradual spot below its top level may be picked again.
        index = static_cast<unsigned long>(lrand48()) % m_spots.size();
    } while (m_spots[index]->isActivated());
    return m_spots[index]->activate();
}

bool Spots::activateSpot(const std::string& spotId) { return findSpot(spotId)->activate(); }

void Spots::reloadSpots() const {
    for (const auto& spot : m_spots) {
        // Tests the level and not isActivated(), so that a partly grown gradual spot is announced
        // too. No level changes here.
        if (spot->getLevel() > 0) {
            spot->notifyActivate();
        }
    }
}

// A gradual spot counts only at its top level, so this can be false while every spot is shown.
bool Spots::allSpotsActive() const {
    for (const auto& spot : m_spots) {
        if (!spot->isActivated()) {
            return false;
        }
    }
    return true;
}

// A plain spot at level 3 adds 1 and a gradual one at level 2 adds 2, which makes 3 units.
int Spots::getNumberOfActivatedSpots() const {
    int units = 0;
    for (const auto& spot : m_spots) {
        units += spot->getActivationCount();
    }
    return units;
}

bool Spots::isActive() const { return getNumberOfActivatedSpots() > 0; }

bool Spots::containsSpot(const std::string& spotId) const {
    for (const auto& spot : m_spots) {
        if (spot->getId() == spotId) {
            return true;
        }
    }
    return false;
}

// Returns the first match in array order. Test containsSpot() before calling, because there is no
// result for an unknown id.
std::shared_ptr<Spot> Spots::findSpot(const std::string& spotId) const {
    auto itr = m_spots.begin();
    while (itr != m_spots.end() && (*itr)->getId() != spotId) {
        ++itr;
    }
    QV_ASSERT(itr != m_spots.end());
    return *itr;
}

int Spots::getSpotLevel(const std::string& spotId) const { return findSpot(spotId)->getLevel(); }

int Spots::getSpotSensitivity(const std::string& spotId) const { return findSpot(spotId)->getSensitivity(); }

bool Spots::isSpotActive(const std::string& spotId) const { return findSpot(spotId)->isActive(); }

void Spots::increaseSpotLevel(const std::string& spotId) { findSpot(spotId)->increaseLevel(); }

// Each step takes one unit from a gradual spot, while a plain one keeps its single unit until
// level 0. The next activateSpots() may fill the gap again.
void Spots::decreaseSpotLevel(const std::string& spotId) { findSpot(spotId)->decreaseLevel(); }
