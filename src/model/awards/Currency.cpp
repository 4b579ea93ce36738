/*
 * Passes balance changes and reads straight to the score, holding no copy.
 */
#include "model/awards/Currency.h"

#include "nqs/gamedata/ScoreInterface.h"

void Currency::increaseValue(int amount) { m_score.increaseValue(amount); }

int Currency::getValue() const { return m_score.getValue(); }
