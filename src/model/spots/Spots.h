// One named group of spots tied to one need: the lower the need falls below
// the group's threshold, the more activation units the group wants shown
// (one per "ChangeInterval" percentage points). Called on the GL thread only.
#pragma once

#include "model/spots/Spot.h"

#include <memory>
#include <string>
#include <vector>

namespace NQS {
class ScoresInterface;
}

class Spots {
public:
    // callbacks must outlive the group.
    Spots(const std::string& name, GameCharacterCallbacks& callbacks);

    // Need id empty, threshold and interval 0, required level 1, no spots.
    void init();
    // "InfluencedByNeed", "ChangeThreshold", "ChangeInterval" (positive),
    // "RequiredLevel" and the "Spots" array; everything is read, then one
    // alert when anything failed. Each spot's score must be declared in
    // scores, which must outlive the group.
    bool build(qvzorb::QVDictionary* spotsDict, NQS::ScoresInterface& scores);
    bool buildSpots(qvzorb::QVDictionary* spotsDict, NQS::ScoresInterface& scores);

    // Activates random spots until the group shows the units its need wants
    // at this character level; the last activation's result, false if none.
    bool activateSpots(int level);
    // One random spot that can still be activated; false when none can.
    bool activateSpot();
    bool activateSpot(const std::string& spotId);

    // Announces every shown spot again with its level, in array order.
    void reloadSpots() const;
    bool allSpotsActive() const;
    int getNumberOfActivatedSpots() const;
    // Some spot is shown.
    bool isActive() const;

    const std::string& getName() const { return m_name; }
    // The need whose percentage decides how many spots show; "" for none.
    const std::string& getInfluencingNeed() const { return m_influencingNeed; }
    bool containsSpot(const std::string& spotId) const;
    // A spot that the group lacks is a programming error.
    std::shared_ptr<Spot> findSpot(const std::string& spotId) const;
    int getSpotLevel(const std::string& spotId) const;
    int getSpotSensitivity(const std::string& spotId) const;
    bool isSpotActive(const std::string& spotId) const;
    void increaseSpotLevel(const std::string& spotId);
    void decreaseSpotLevel(const std::string& spotId);

private:
    std::string m_name;
    std::string m_influencingNeed;
    int m_changeThreshold = 0; // need percent
    int m_changeInterval = 0;  // percentage points per wanted unit, positive once built
    int m_requiredLevel = 1;
    std::vector<std::shared_ptr<Spot>> m_spots; // configuration order
    GameCharacterCallbacks& m_callbacks;
};
