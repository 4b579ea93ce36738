// The pet's needs, built from the "Needs" section of the model configuration:
// a dictionary from need id to either a simple need's keys or "SubNeeds" (a
// dictionary of the same form) for a compound need. Every walk and every
// "first" or "index" follows ascending id order. At the background step the
// needs are stored and a reminder is asked for the one that will first become
// critical; at the return the time away is applied.
#pragma once

#include "model/needs/NeedInterface.h"

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

class GameCharacterCallbacks;

namespace NQS {
class Clock;
class ScoresInterface;
} // namespace NQS

class NeedManager {
public:
    using Needs = NeedMap;

    // Seeds the process's random sequence (srand48) with the current time.
    NeedManager(GameCharacterCallbacks& callbacks, NQS::Clock& clock);

    void init();
    // Replaces the needs; stops at the first bad need (alerts under "Needs
    // Configuration Error"); the needs built before it stay.
    bool build(qvzorb::QVDictionary* needs, NQS::ScoresInterface& scores);
    // Ids of the simple needs (sub-needs included) a "Needs" section
    // describes, in walk order; entries that are not dictionaries are skipped
    // (the build reports them).
    static std::list<std::string> collectSimpleNeedIds(qvzorb::QVDictionary* needs);

    // A top-level need or a sub-need at any depth. An id that names no need is
    // a programming error (qv_assert "itr != m_needs.end()").
    std::shared_ptr<NeedInterface> findNeed(const std::string& needId) const;
    // As findNeed, but null for an unknown id.
    std::shared_ptr<NeedInterface> lookUpNeed(const std::string& needId) const;

    int getNeedValue(const std::string& needId) const;
    int getNeedValueInPercents(const std::string& needId) const;
    int getNeedCapacity(const std::string& needId) const;
    int getNeedCriticalRatio(const std::string& needId) const;
    bool refillNeed(const std::string& needId);
    // The first need (in id order) that accepts it; false when none does.
    bool applyInfluenceOnNeed(const std::string& needId, int value);
    void applyToolInfluence(const std::string& toolId, int count);
    void createToolInfluence(const std::string& toolId, int count);
    void applyToyInfluence(const std::string& toyId, const std::string& text, int count);
    void updateNeedsCapacities();
    // Makes every need's change so far permanent (see NeedInterface::
    // commitValue): the rate in force until now applies only up to now.
    void commitNeeds();

    // Sum of values x 100 / sum of capacities over all top-level needs; 0
    // without capacity.
    float getAverageNeedValueInPercents() const;
    float getAverageNeedValue() const;
    // Lowest percentage among the needs not excluded and active at the
    // current level, ties broken at random; "" when there is none.
    std::string getNeedWithLowestValue(const std::set<std::string>& excluded) const;
    std::shared_ptr<NeedInterface> getRandomNeed() const;
    // The falling need that reaches its critical level first at the off-game
    // rates (full for randomNeed, half for the others), with the seconds until
    // then (0 when already critical); null when no need is falling.
    std::shared_ptr<NeedInterface> getFirstNeedToExpire(const std::shared_ptr<NeedInterface>& randomNeed,
                                                        int& seconds) const;
    bool excludeNeed(const NeedInterface& need, const std::set<std::string>& excluded) const;

    void applicationDidEnterBackground();
    void applicationDidBecomeActive();

    const Needs& needs() const { return m_needs; }

private:
    bool buildInto(qvzorb::QVDictionary* needs, NQS::ScoresInterface& scores, Needs& into);
    // The moment the background step stored the needs: the latest save time
    // among them. False when no need has one.
    bool backgroundTime(boost::posix_time::ptime& time) const;

    Needs m_needs;
    NQS::Clock& m_clock;
    GameCharacterCallbacks& m_callbacks;
};
