// Every spot group of the pet by name, from the "Spots" section. The pet
// screens drive it: activateSpots every few seconds and on return, rubbing
// tools lower levels, reloadSpots redraws. Operations by spot id reach the
// first group (in name order) that holds the id; an id or group that no
// group holds is a programming error (callers test spotExists first).
// Called on the GL thread only.
#pragma once

#include "model/spots/Spots.h"

#include <map>
#include <memory>
#include <string>

class SpotMap {
public:
    // callbacks must outlive the map.
    explicit SpotMap(GameCharacterCallbacks& callbacks);

    // Drops every group; called before each build.
    void init();
    // One group per key, in the section's order, stopping at the first bad
    // one (alerted; groups before it stay). An empty section is false without
    // an alert; a null one is a programming error.
    bool build(qvzorb::QVDictionary* spotssDict, NQS::ScoresInterface& scores);

    void activateSpots(int level);
    bool activateSpot(const std::string& spotId);
    void reloadSpots() const;
    void increaseSpotLevel(const std::string& spotId);
    void decreaseSpotLevel(const std::string& spotId);
    bool isSpotActive(const std::string& spotId) const;
    int getSpotLevel(const std::string& spotId) const;
    int getSpotSensitivity(const std::string& spotId) const;
    bool spotExists(const std::string& spotId) const;
    bool isSpotGroupActive(const std::string& group) const;

    // Group name -> the need id it follows, for the groups that follow one.
    std::map<std::string, std::string> getInfluencingNeeds() const;

    std::shared_ptr<Spots> findSpotsContainsSpot(const std::string& spotId) const;
    std::shared_ptr<Spots> findSpots(const std::string& group) const;

private:
    std::map<std::string, std::shared_ptr<Spots>> m_spotss;
    GameCharacterCallbacks& m_callbacks;
};
