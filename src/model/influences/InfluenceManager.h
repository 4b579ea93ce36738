// The pending influences: numbered, announced with a size class the screens
// use for the sprite, applied by id or all at once, and forgotten once
// applied. They live in memory only; those still pending when the process
// ends are lost. Also holds the click-for-coins rule.
#pragma once

#include "model/GameCharacterCallbacks.h"
#include "model/influences/ClickForCoins.h"
#include "model/influences/Influence.h"

#include <map>
#include <memory>
#include <vector>

class InfluenceManager {
public:
    InfluenceManager(GameCharacterCallbacks& callbacks, NQS::Clock& clock);

    // Empties the size thresholds and zeroes the click-for-coins settings;
    // pending influences and the id counter stay.
    void init();
    // Reads "Sizes" (at least one, strictly increasing, the first above 0)
    // and, only when they are valid, "Coins". Fails without a message of its
    // own (the typed readers report missing "Coins" keys).
    bool build(qvzorb::QVDictionary* influence);

    // Stores a new influence under the next id (ids are never reused) and
    // posts "CreateInfluence" when the list is not empty; an observer may
    // apply it at once.
    void createInfluence(const InfluenceList& influences);
    // Applies and forgets one pending influence; false (nothing applied) when
    // the id is not pending.
    bool applyInfluence(int influenceId);
    // Applies every pending influence in ascending id order and forgets them;
    // true when at least one was pending.
    bool applyAllInfluences();
    // Index of the first threshold >= value; the number of thresholds when
    // the value is above them all.
    int getSizeForInfluence(int value) const;
    int getClickForCoinValue();
    // Null when the id is not pending.
    std::shared_ptr<Influence> findInfluence(int influenceId) const;

    // Number of influences still pending.
    std::size_t pendingCount() const { return m_influences.size(); }

private:
    std::map<int, std::shared_ptr<Influence>> m_influences;
    int m_nextId = 0;
    std::vector<int> m_sizes; // strictly increasing, first > 0 once built
    ClickForCoins m_clickForCoins;
    GameCharacterCallbacks& m_callbacks;
};
