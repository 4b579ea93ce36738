/*
 * Derives the percentage and the time to the critical level from the virtual getters alone, so
 * simple and compound needs share the arithmetic, and walks need maps by id.
 */
#include "model/needs/NeedInterface.h"

#include <climits>

int NeedInterface::getValueInPercents() const {
    const long long capacity = getCapacity();
    if (capacity <= 0) return 0;
    return static_cast<int>(getValue() * 100LL / capacity);
}

int NeedInterface::calculateOffGameTimeToCriticalValue(float factor) const {
    const float rate = getOffGameValueChangePerSec(factor);
    // A need that does not fall never becomes critical by waiting.
    if (!(rate < 0.0f)) return INT_MAX;
    // With capacity 100, ratio 30, value 80 and rate -0.01 this is (30 - 80) / -0.01 = 5000
    // seconds; value 20 gives -1000.
    const float seconds = (static_cast<float>(getCriticalRatio()) / 100.0f * static_cast<float>(getCapacity()) -
                           static_cast<float>(getValue())) /
                          rate;
    // Bounded first because converting a float outside int's range is undefined.
    if (seconds >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (seconds <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(seconds);
}

std::shared_ptr<NeedInterface> findNeedIn(const NeedMap& needs, const std::string& needId) {
    auto itr = needs.find(needId);
    if (itr != needs.end()) return itr->second;
    for (const auto& entry : needs) {
        if (auto found = entry.second->findNeed(needId)) return found;
    }
    return nullptr;
}

bool applyInfluenceToFirst(const NeedMap& needs, const std::string& needId, int value) {
    for (const auto& entry : needs) {
        if (entry.second->applyInfluence(needId, value)) return true;
    }
    return false;
}
