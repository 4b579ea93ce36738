/*
 * Presents a group of needs as one, working out its totals from the sub-needs at each call. Calls
 * are forwarded through NeedInterface, so a nested compound passes them further down until they
 * reach the needs that hold scores. A plain point influence is split by capacity, whereas tool and
 * toy influences, off-game drops and commits go to each sub-need unsplit. The map is copied but
 * its needs are shared, so a change made through a sub-need shows here at once.
 */
#include "model/needs/CompoundNeed.h"

#include "core/qvzorb/QVDictionaryUtils.h"
#include "model/GameCharacterCallbacks.h"

#include <algorithm>
#include <climits>

CompoundNeed::CompoundNeed(const std::string& id, GameCharacterCallbacks& callbacks, const SubNeeds& subNeeds)
    : m_id(id), m_subNeeds(subNeeds), m_callbacks(callbacks) {}

void CompoundNeed::init() { m_criticalRatio = 30; }

bool CompoundNeed::build(qvzorb::QVDictionary* need) {
    return QVDictUtils::readIntFromDictionary(need, m_id, "CriticalRatio", true, m_criticalRatio);
}

namespace {

// A total over the sub-needs, held within int: capacities near its limit
// must not wrap into a negative one.
template <typename Get> int sumOver(const CompoundNeed::SubNeeds& subNeeds, Get get) {
    // Two capacities of 2,000,000,000 add up to 4,000,000,000 here and are returned as INT_MAX.
    long long sum = 0;
    for (const auto& entry : subNeeds) sum += get(*entry.second);
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

} // namespace

int CompoundNeed::getValue() const {
    return sumOver(m_subNeeds, [](const NeedInterface& need) { return need.getValue(); });
}

bool CompoundNeed::getSavedTime(boost::posix_time::ptime& time) const {
    // The empty check comes first because begin() of an empty map must not be dereferenced.
    return !m_subNeeds.empty() && m_subNeeds.begin()->second->getSavedTime(time);
}

void CompoundNeed::updateCapacity() {
    for (auto& entry : m_subNeeds) entry.second->updateCapacity();
}

int CompoundNeed::getCapacity() const {
    return sumOver(m_subNeeds, [](const NeedInterface& need) { return need.getCapacity(); });
}

bool CompoundNeed::refillNeed() {
    bool any = false;
    // The refill stands left of || so that it still runs for the remaining sub-needs once one has
    // returned true.
    for (auto& entry : m_subNeeds) any = entry.second->refillNeed() || any;
    return any;
}

bool CompoundNeed::applyInfluence(int value) {
    const long long total = getCapacity();
    // Guards the division below, also for a compound without sub-needs.
    if (total <= 0) return false;
    bool all = true;
    for (auto& entry : m_subNeeds) {
        // Multiplied before dividing, in long long so that the product fits: capacities 50 and 25
        // with value 10 give 500 / 75 = 6 and 250 / 75 = 3.
        const long long share = entry.second->getCapacity() * static_cast<long long>(value) / total;
        // The call stands left of && so that each sub-need gets its share even after another
        // refused; a refused share is not handed on to the others.
        all = entry.second->applyInfluence(static_cast<int>(share)) && all;
    }
    return all;
}

bool CompoundNeed::applyInfluence(const std::string& needId, int value) {
    return applyInfluenceToFirst(m_subNeeds, needId, value);
}

void CompoundNeed::createToolInfluence(const std::string& toolId, int count) {
    InfluenceList influences;
    for (const auto& entry : m_subNeeds)
        influences.emplace_back(entry.first, m_callbacks.getToolInfluenceOnNeed(toolId, entry.first, count));
    m_callbacks.createInfluence(influences);
}

void CompoundNeed::applyToolInfluence(const std::string& toolId, int count) {
    for (auto& entry : m_subNeeds) entry.second->applyToolInfluence(toolId, count);
}

void CompoundNeed::applyToyInfluence(const std::string& toyId, const std::string& text, int count) {
    for (auto& entry : m_subNeeds) entry.second->applyToyInfluence(toyId, text, count);
}

void CompoundNeed::setDroppedValue(const boost::posix_time::ptime& time, float factor) {
    for (auto& entry : m_subNeeds) entry.second->setDroppedValue(time, factor);
}

float CompoundNeed::getOffGameValueChangePerSec(float factor) const {
    float sum = 0.0f;
    for (const auto& entry : m_subNeeds) sum += entry.second->getOffGameValueChangePerSec(factor);
    return sum;
}

int CompoundNeed::getRequiredLevel() const {
    // Levels 2 and 5 give 5; without sub-needs the result is 0.
    int level = 0;
    for (const auto& entry : m_subNeeds) level = std::max(level, entry.second->getRequiredLevel());
    return level;
}

void CompoundNeed::commitValue() {
    for (auto& entry : m_subNeeds) entry.second->commitValue();
}

// Searches below this need only; the compound's own id is matched by the map key one level up, in
// findNeedIn.
std::shared_ptr<NeedInterface> CompoundNeed::findNeed(const std::string& needId) {
    return findNeedIn(m_subNeeds, needId);
}
