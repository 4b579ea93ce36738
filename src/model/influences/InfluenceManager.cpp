#include "model/influences/InfluenceManager.h"

#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"
#include "core/log/qvAssert.h"

#include <algorithm>

namespace {

const char* const kTitle = "Influence Configuration Error";

// False after an alert: the thresholds are not a rising list above 0.
bool refuseSizes() {
    qv_alert_user(kTitle, "Sizes must be whole numbers above 0, each above the one before\n");
    return false;
}

} // namespace

InfluenceManager::InfluenceManager(GameCharacterCallbacks& callbacks, NQS::Clock& clock)
    : m_clickForCoins(clock), m_callbacks(callbacks) {}

void InfluenceManager::init() {
    m_sizes.clear();
    m_clickForCoins.init();
}

bool InfluenceManager::build(qvzorb::QVDictionary* influence) {
    if (!influence) return false;
    // No typed reader looks at "Sizes" or "Coins": each failure here says
    // what is wrong itself, so the game never refuses to start in silence.
    auto* sizes = influence->objectForKey<qvzorb::QVArray*>("Sizes");
    if (!sizes) {
        qv_alert_user(kTitle, "Missing attributes for Sizes\n");
        return false;
    }
    std::vector<int> thresholds;
    for (unsigned int i = 0; i < sizes->count(); ++i) {
        // A threshold that is not a value (an array or dictionary in the
        // file) makes the list invalid like any other bad threshold.
        auto* text = dynamic_cast<qvzorb::QVString*>(sizes->objectAtIndex(i));
        if (!text) return refuseSizes();
        thresholds.push_back(text->intValue());
    }
    if (thresholds.empty() || thresholds.front() <= 0) return refuseSizes();
    for (std::size_t i = 1; i < thresholds.size(); ++i) {
        if (thresholds[i] <= thresholds[i - 1]) return refuseSizes();
    }
    m_sizes = thresholds;

    auto* coins = influence->objectForKey<qvzorb::QVDictionary*>("Coins");
    if (!coins) {
        qv_alert_user(kTitle, "Missing attributes for Coins\n");
        return false;
    }
    return m_clickForCoins.build(coins);
}

void InfluenceManager::createInfluence(const InfluenceList& influences) {
    const int id = m_nextId++;
    auto influence = std::make_shared<Influence>(m_callbacks, id, influences);
    m_influences[id] = influence;
    influence->notify(*this);
}

bool InfluenceManager::applyInfluence(int influenceId) {
    auto itr = m_influences.find(influenceId);
    if (itr == m_influences.end()) return false;
    // Forget it before applying, so that an observer of the effects cannot
    // apply the same influence a second time.
    std::shared_ptr<Influence> influence = itr->second;
    m_influences.erase(itr);
    return influence->apply();
}

bool InfluenceManager::applyAllInfluences() {
    if (m_influences.empty()) return false;
    // Influences created while these are applied stay pending for later.
    std::map<int, std::shared_ptr<Influence>> pending;
    pending.swap(m_influences);
    for (auto& entry : pending) entry.second->apply();
    return true;
}

int InfluenceManager::getSizeForInfluence(int value) const {
    auto itr = std::lower_bound(m_sizes.begin(), m_sizes.end(), value);
    return static_cast<int>(itr - m_sizes.begin());
}

int InfluenceManager::getClickForCoinValue() { return m_clickForCoins.getCoinValue(); }

std::shared_ptr<Influence> InfluenceManager::findInfluence(int influenceId) const {
    auto itr = m_influences.find(influenceId);
    return itr == m_influences.end() ? nullptr : itr->second;
}
