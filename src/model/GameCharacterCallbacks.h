// What the model's parts may ask of the pet character. Every part that needs
// the current level, a need's capacity, a tool's influence, the sleeping mode,
// persistence or notifications receives the character as this interface at
// construction; the parts never see GameCharacter itself nor each other.
// Called on the GL thread only.
#pragma once

#include <list>
#include <string>
#include <utility>

namespace engine {
class Dictionary;
}

// Effects in the order they are to be applied: (influencee id, value), where
// the influencee is "xp", "currency" or a need id.
using InfluenceList = std::list<std::pair<std::string, int>>;

class GameCharacterCallbacks {
public:
    // Value of the need in percent of its capacity, truncated.
    virtual int getNeedValueInPercents(const std::string& needId) const = 0;
    // Capacity of the need at the current level.
    virtual int getNeedCapacity(const std::string& needId) const = 0;
    // count x the tool's (repeated-use scaled) influence on the need.
    virtual int getToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int count) const = 0;
    virtual int getToyInfluenceOnNeed(const std::string& toyId, const std::string& needId, const std::string& text,
                                      int count) const = 0;
    // Applies one effect now and posts "ApplyInfluence"; false when no part
    // accepted it.
    virtual bool applyInfluence(const std::string& influenceeId, int value) = 0;
    // Hands the effects to the influence manager as one pending influence.
    virtual void createInfluence(const InfluenceList& influences) = 0;
    // Factor (0..1] by which a tool or toy used useCount times in a row counts.
    virtual float getInfluenceReductionRate(int useCount) const = 0;
    virtual int getCurrentLevel() const = 0;
    // Called by the level manager after every level move: posts "LevelUp" and
    // has the needs follow the new level's capacities.
    virtual void onLevelCompletion() = 0;
    virtual bool isInSleepingMode() const = 0;
    // The current level's gift settings (coins, coins, seconds).
    virtual int getGiftMinPrize() const = 0;
    virtual int getGiftMaxPrize() const = 0;
    virtual int getGiftPeriod() const = 0;
    // Posts on NQS::NotificationCenter, synchronously; payload may be null.
    virtual void postNotification(const std::string& name, engine::Dictionary* payload) const = 0;
    // Schedules the named local reminder delaySeconds from now with
    // {"#babyName": the pet's name}; false when refused.
    virtual bool scheduleNotification(const std::string& id, int delaySeconds) const = 0;
    virtual void unscheduleNotification(const std::string& id) const = 0;
    // Stored user-data value, "" when none (or no user-data service).
    virtual std::string getData(const std::string& key) const = 0;
    // Stores and saves a user-data value; false when there is no service.
    virtual bool saveData(const std::string& key, const std::string& value) const = 0;

protected:
    // Never deleted through this interface.
    ~GameCharacterCallbacks() = default;
};
