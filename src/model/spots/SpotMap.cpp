/*
 * Builds the spot groups and passes each operation on to them; the map itself holds no levels.
 * Calls by spot id search the groups for the first that contains it, calls by group name use the
 * map's key, and activateSpots() and reloadSpots() visit every group. The lookups assert that they
 * found something, so spotExists() is the one query here that accepts an unknown spot id.
 */
#include "model/spots/SpotMap.h"

#include "core/qvzorb/QVDictionary.h"
#include "model/SectionEntries.h"
#include "core/log/qvAssert.h"

SpotMap::SpotMap(GameCharacterCallbacks& callbacks) : m_callbacks(callbacks) {}

void SpotMap::init() { m_spotss.clear(); }

bool SpotMap::build(qvzorb::QVDictionary* spotssDict, NQS::ScoresInterface& scores) {
    QV_ASSERT(spotssDict);
    return buildEachEntry(spotssDict, "Spots Configuration Error", "spot",
                          [this, &scores](const std::string& key, qvzorb::QVDictionary* spotsDict) {
                              // A new group starts from its member defaults, so it needs no init()
                              // before build().
                              auto group = std::make_shared<Spots>(key, m_callbacks);
                              if (!group->build(spotsDict, scores)) {
                                  return false;
                              }
                              // Stored only after a successful build, so a group with a bad
                              // configuration cannot be reached through the map.
                              m_spotss[key] = group;
                              return true;
                          });
}

// A group's result is dropped because a refusal, such as a level below the group's required one,
// must not keep the later groups from their turn.
void SpotMap::activateSpots(int level) {
    for (const auto& [name, group] : m_spotss) {
        group->activateSpots(level);
    }
}

// Goes straight to the spot: neither the group's need nor its required level is consulted, unlike
// in activateSpots().
bool SpotMap::activateSpot(const std::string& spotId) { return findSpotsContainsSpot(spotId)->activateSpot(spotId); }

void SpotMap::reloadSpots() const {
    for (const auto& [name, group] : m_spotss) {
        group->reloadSpots();
    }
}

void SpotMap::increaseSpotLevel(const std::string& spotId) { findSpotsContainsSpot(spotId)->increaseSpotLevel(spotId); }

void SpotMap::decreaseSpotLevel(const std::string& spotId) { findSpotsContainsSpot(spotId)->decreaseSpotLevel(spotId); }

bool SpotMap::isSpotActive(const std::string& spotId) const {
    return findSpotsContainsSpot(spotId)->isSpotActive(spotId);
}

int SpotMap::getSpotLevel(const std::string& spotId) const {
    return findSpotsContainsSpot(spotId)->getSpotLevel(spotId);
}

int SpotMap::getSpotSensitivity(const std::string& spotId) const {
    return findSpotsContainsSpot(spotId)->getSpotSensitivity(spotId);
}

bool SpotMap::spotExists(const std::string& spotId) const {
    for (const auto& [name, group] : m_spotss) {
        if (group->containsSpot(spotId)) {
            return true;
        }
    }
    return false;
}

bool SpotMap::isSpotGroupActive(const std::string& group) const { return findSpots(group)->isActive(); }

std::map<std::string, std::string> SpotMap::getInfluencingNeeds() const {
    std::map<std::string, std::string> needs;
    for (const auto& [name, group] : m_spotss) {
        // A group without a need has no entry at all, so callers never see an empty need id.
        if (!group->getInfluencingNeed().empty()) {
            needs[name] = group->getInfluencingNeed();
        }
    }
    return needs;
}

// When two groups list the same id, the one whose name sorts first answers, and its sensitivity is
// the one reported.
std::shared_ptr<Spots> SpotMap::findSpotsContainsSpot(const std::string& spotId) const {
    auto itr = m_spotss.begin();
    while (itr != m_spotss.end() && !itr->second->containsSpot(spotId)) {
        ++itr;
    }
    QV_ASSERT(itr != m_spotss.end());
    return itr->second;
}

std::shared_ptr<Spots> SpotMap::findSpots(const std::string& group) const {
    auto itr = m_spotss.find(group);
    QV_ASSERT(itr != m_spotss.end());
    return itr->second;
}
