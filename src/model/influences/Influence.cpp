/*
 * Carries a list of (influencee, value) effects from their announcement to their application.
 * notify posts the list as one summary, with the first influencee and the sum of the values, while
 * apply hands the effects to the character one by one.
 */
#include "model/influences/Influence.h"

#include "model/NotificationPayload.h"
#include "model/influences/InfluenceManager.h"

#include <climits>

Influence::Influence(GameCharacterCallbacks& callbacks, int id, const InfluenceList& influences)
    : m_id(id), m_influences(influences), m_callbacks(callbacks) {}

bool Influence::apply() {
    // The call stands to the left of &&, so a failed effect does not short-circuit the ones after
    // it.
    bool allApplied = true;
    for (const auto& [influencee, value] : m_influences)
        allApplied = m_callbacks.applyInfluence(influencee, value) && allApplied;
    return allApplied;
}

std::string Influence::getInfluencee() const {
    return m_influences.empty() ? std::string() : m_influences.front().first;
}

int Influence::getTotalInfluence() const {
    long long total = 0;
    for (const auto& effect : m_influences) total += effect.second;
    // A sum beyond int only ever comes from absurd values; keep it in range.
    if (total > INT_MAX) return INT_MAX;
    if (total < INT_MIN) return INT_MIN;
    return static_cast<int>(total);
}

void Influence::notify(InfluenceManager& manager) {
    if (m_influences.empty()) return;
    // Effects of 10 and 5 are announced as 15; with size thresholds 10 and 50 that gives size 1.
    const int total = getTotalInfluence();
    NotificationPayload payload({{"influenceId", std::to_string(m_id)},
                                 {"influenceeId", getInfluencee()},
                                 {"influenceValue", std::to_string(total)},
                                 {"influenceSize", std::to_string(manager.getSizeForInfluence(total))}});
    m_callbacks.postNotification("CreateInfluence", payload.get());
}
