// A reward or effect the model has decided on but not yet applied: some XP,
// some coins, or a change of one or more needs. The screens fly a sprite for
// it and apply it by its id when the flight ends.
#pragma once

#include "model/GameCharacterCallbacks.h"

#include <string>

class InfluenceManager;

class Influence {
public:
    Influence(GameCharacterCallbacks& callbacks, int id, const InfluenceList& influences);

    int getId() const { return m_id; }
    // Applies every effect in list order through the character, also after
    // one failed; true when all succeeded (and for an empty list).
    bool apply();
    // The influencee of the first effect; "" for an empty list.
    std::string getInfluencee() const;
    // Sum of the values of all effects.
    int getTotalInfluence() const;
    // Posts "CreateInfluence" (nothing for an empty list).
    void notify(InfluenceManager& manager);

private:
    int m_id;
    InfluenceList m_influences;
    GameCharacterCallbacks& m_callbacks;
};
