/*
 * Builds the needs from configuration, answers questions about them by id and carries them through
 * the app's absence. build hands the dictionary to buildInto, which calls itself for each SubNeeds
 * level, so the result is a tree: m_needs holds its top level, while lookups also reach the
 * sub-needs. The two application callbacks form a pair. Entering the background draws one need at
 * random and saves its id through the callbacks; becoming active reads that id back, applies the
 * time away and clears it. Averages, random draws and the lowest-value search look at top-level
 * needs only.
 */
#include "model/needs/NeedManager.h"

#include "core/qvzorb/QVDictionary.h"
#include "core/time/TimeSource.h"
#include "model/GameCharacterCallbacks.h"
#include "model/SectionEntries.h"
#include "model/needs/CompoundNeed.h"
#include "model/needs/Need.h"
#include "nqs/gamedata/ScoreInterface.h"
#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"

#include <climits>
#include <cstdlib>
#include <vector>

namespace {

const char* const kTitle = "Needs Configuration Error";

} // namespace

NeedManager::NeedManager(GameCharacterCallbacks& callbacks, NQS::Clock& clock)
    : m_clock(clock), m_callbacks(callbacks) {
    // The two lrand48 draws below, in getNeedWithLowestValue and getRandomNeed, take their numbers
    // from this sequence.
    srand48(static_cast<long>(qvzorb::TimeSource::now()));
}

void NeedManager::init() { m_needs.clear(); }

bool NeedManager::build(qvzorb::QVDictionary* needsDict, NQS::ScoresInterface& scores) {
    QV_ASSERT(needsDict);
    m_needs.clear();
    return buildInto(needsDict, scores, m_needs);
}

// Works depth first and writes into the map it is given, so the same code fills m_needs and the
// local map of a compound need. A false from the lambda at any depth travels up through each
// enclosing call, and build returns false.
bool NeedManager::buildInto(qvzorb::QVDictionary* needs, NQS::ScoresInterface& scores, Needs& into) {
    return buildEachEntry(needs, kTitle, "need", [&](const std::string& id, qvzorb::QVDictionary* needDictionary) {
        std::shared_ptr<NeedInterface> need;
        if (qvzorb::QVObject* subNeedsObject = needDictionary->objectForKey("SubNeeds")) {
            auto* subNeedsDictionary = dynamic_cast<qvzorb::QVDictionary*>(subNeedsObject);
            if (!subNeedsDictionary) {
                qv_alert_user(kTitle, "All SubNeeds nodes must be dictionaries, but SubNeeds of " + id + " isn't\n");
                return false;
            }
            // The sub-needs are finished before the compound exists, because its constructor takes
            // the filled map. If one of them fails, this local map is dropped and the compound is
            // never created.
            Needs subNeeds;
            if (!buildInto(subNeedsDictionary, scores, subNeeds)) return false;
            need = std::make_shared<CompoundNeed>(id, m_callbacks, subNeeds);
        } else {
            // Only simple needs are backed by a score, so the id must be known to the game data
            // before getScore is asked for it. A compound need's id is not checked here.
            if (!scores.exists(id)) {
                qv_alert_user(kTitle, "The game data defines no score for need " + id + "\n");
                return false;
            }
            need = std::make_shared<Need>(id, m_callbacks, scores.getScore(id), m_clock);
        }

        if (!need->build(needDictionary)) {
            qv_alert_user(kTitle, "Missing attributes for " + id + "\n");
            return false;
        }
        // Stored only after its own build succeeded, so a need with missing attributes never
        // enters the map.
        into[id] = need;
        return true;
    });
}

// Compound ids themselves are left out. With Food simple and Care holding SubNeeds Brush and Wash,
// walked in that order, the list is Food, Brush, Wash.
std::list<std::string> NeedManager::collectSimpleNeedIds(qvzorb::QVDictionary* needs) {
    std::list<std::string> ids;
    if (!needs) return ids;
    for (const qvzorb::QVDictElement& element : needs->elements()) {
        auto* needDictionary = dynamic_cast<qvzorb::QVDictionary*>(element.getObject());
        if (!needDictionary) continue;
        if (qvzorb::QVObject* subNeeds = needDictionary->objectForKey("SubNeeds")) {
            // A SubNeeds value that is no dictionary casts to null, for which the recursive call
            // returns an empty list. The entry then adds nothing, not even its own id.
            ids.splice(ids.end(), collectSimpleNeedIds(dynamic_cast<qvzorb::QVDictionary*>(subNeeds)));
        } else {
            ids.push_back(element.getStrKey());
        }
    }
    return ids;
}

std::shared_ptr<NeedInterface> NeedManager::lookUpNeed(const std::string& needId) const {
    // Sub-needs are named on their own in the levels, the tools' influences
    // and the influences' effects, so they can be asked about by id too.
    return findNeedIn(m_needs, needId);
}

std::shared_ptr<NeedInterface> NeedManager::findNeed(const std::string& needId) const {
    std::shared_ptr<NeedInterface> need = lookUpNeed(needId);
    if (!need) qv_assert(__FILE__, __LINE__, "itr != m_needs.end()");
    return need;
}

// Like the other getters by id and refillNeed, this uses the result of findNeed without a check,
// so the id must name a configured need. Callers unsure of an id can ask lookUpNeed first.
int NeedManager::getNeedValue(const std::string& needId) const { return findNeed(needId)->getValue(); }

int NeedManager::getNeedValueInPercents(const std::string& needId) const {
    return findNeed(needId)->getValueInPercents();
}

int NeedManager::getNeedCapacity(const std::string& needId) const { return findNeed(needId)->getCapacity(); }

int NeedManager::getNeedCriticalRatio(const std::string& needId) const { return findNeed(needId)->getCriticalRatio(); }

bool NeedManager::refillNeed(const std::string& needId) { return findNeed(needId)->refillNeed(); }

bool NeedManager::applyInfluenceOnNeed(const std::string& needId, int value) {
    return applyInfluenceToFirst(m_needs, needId, value);
}

// Only top-level entries are visited, so whatever is meant for a sub-need has to reach it through
// its compound.
void NeedManager::applyToolInfluence(const std::string& toolId, int count) {
    for (auto& entry : m_needs) entry.second->applyToolInfluence(toolId, count);
}

void NeedManager::createToolInfluence(const std::string& toolId, int count) {
    for (auto& entry : m_needs) entry.second->createToolInfluence(toolId, count);
}

void NeedManager::applyToyInfluence(const std::string& toyId, const std::string& text, int count) {
    for (auto& entry : m_needs) entry.second->applyToyInfluence(toyId, text, count);
}

void NeedManager::updateNeedsCapacities() {
    for (auto& entry : m_needs) entry.second->updateCapacity();
}

void NeedManager::commitNeeds() {
    for (auto& entry : m_needs) entry.second->commitValue();
}

// Large needs weigh more than small ones. Values 30 of 50 and 50 of 150 give 80 x 100 / 200 = 40,
// whereas the mean of the two percentages would be about 46.7.
float NeedManager::getAverageNeedValueInPercents() const {
    float values = 0.0f;
    float capacities = 0.0f;
    for (const auto& entry : m_needs) {
        values += static_cast<float>(entry.second->getValue());
        capacities += static_cast<float>(entry.second->getCapacity());
    }
    return capacities > 0.0f ? values * 100.0f / capacities : 0.0f;
}

// The plain mean of the raw values, whatever the capacities: 30 and 50 give 40. The early return
// avoids a division by zero.
float NeedManager::getAverageNeedValue() const {
    if (m_needs.empty()) return 0.0f;
    float values = 0.0f;
    for (const auto& entry : m_needs) values += static_cast<float>(entry.second->getValue());
    return values / static_cast<float>(m_needs.size());
}

std::string NeedManager::getNeedWithLowestValue(const std::set<std::string>& excluded) const {
    // One above a full need's 100 percent, so that even a full need can become the lowest.
    int lowest = 101;
    for (const auto& entry : m_needs) {
        if (excludeNeed(*entry.second, excluded)) continue;
        const int percents = entry.second->getValueInPercents();
        if (percents < lowest) lowest = percents;
        if (percents == 0) break;
    }
    // A second pass gathers all needs at the lowest percentage, which the first could not do
    // before knowing it. With 40, 20 and 20 percent, the two at 20 are candidates and one is
    // drawn.
    std::vector<std::string> candidates;
    for (const auto& entry : m_needs) {
        if (!excludeNeed(*entry.second, excluded) && entry.second->getValueInPercents() <= lowest)
            candidates.push_back(entry.first);
    }
    if (candidates.empty()) return "";
    return candidates[static_cast<unsigned long>(lrand48()) % candidates.size()];
}

std::shared_ptr<NeedInterface> NeedManager::getRandomNeed() const {
    if (m_needs.empty()) return nullptr;
    auto itr = m_needs.begin();
    std::advance(itr, static_cast<long>(static_cast<unsigned long>(lrand48()) % m_needs.size()));
    return itr->second;
}

std::shared_ptr<NeedInterface> NeedManager::getFirstNeedToExpire(const std::shared_ptr<NeedInterface>& randomNeed,
                                                                 int& seconds) const {
    int best = INT_MAX;
    std::shared_ptr<NeedInterface> result;
    for (const auto& entry : m_needs) {
        // These rates must match the ones applicationDidBecomeActive passes to setDroppedValue, or
        // the reminder would go out at a different time from the one at which the need turns
        // critical. Without a randomNeed, every need counts at half rate.
        const float factor = randomNeed && entry.first == randomNeed->getId() ? 1.0f : 0.5f;
        const int time = entry.second->calculateOffGameTimeToCriticalValue(factor);
        // The strict comparison keeps the earlier id on a tie. A time of INT_MAX is never taken,
        // so result can stay null, and seconds is then INT_MAX and has no meaning.
        if (time < best) {
            best = time;
            result = entry.second;
        }
    }
    seconds = best < 0 ? 0 : best;
    return result;
}

bool NeedManager::excludeNeed(const NeedInterface& need, const std::set<std::string>& excluded) const {
    // A need takes part from its required level on: one that requires level 5 is left out at level
    // 4 and counts at level 5.
    return excluded.count(need.getId()) != 0 || m_callbacks.getCurrentLevel() < need.getRequiredLevel();
}

void NeedManager::applicationDidEnterBackground() {
    std::shared_ptr<NeedInterface> randomNeed = getRandomNeed();
    if (!randomNeed) return;
    m_callbacks.saveData("randomNeed", randomNeed->getId());

    // The influence of 0 is there for the storing that goes with it, not to change a value:
    // backgroundTime later reads the save times to tell when the absence began.
    for (auto& entry : m_needs) entry.second->applyInfluence(0);

    int seconds = 0;
    if (std::shared_ptr<NeedInterface> first = getFirstNeedToExpire(randomNeed, seconds)) {
        const std::string reminderId = first->getId() + "Needed";
        // The id is remembered only when the request was accepted, so the return has nothing to
        // cancel after a refusal.
        if (m_callbacks.scheduleNotification(reminderId, seconds)) m_callbacks.saveData("scheduledNeed", reminderId);
    }
}

void NeedManager::applicationDidBecomeActive() {
    const std::string scheduled = m_callbacks.getData("scheduledNeed");
    // Handled before the random need is looked at, so a pending reminder is cancelled even when
    // the method returns early below.
    if (!scheduled.empty()) {
        m_callbacks.unscheduleNotification(scheduled);
        m_callbacks.saveData("scheduledNeed", "");
    }

    const std::string randomNeedId = m_callbacks.getData("randomNeed");
    if (randomNeedId.empty()) return;
    // A configuration updated while the app was away may no longer have the
    // need that was drawn; the absence still counts, at half rate for all.
    if (m_needs.count(randomNeedId) == 0)
        qvLog(QvLogLevel::Debug, "QV", "NeedManager: the stored random need %s is no longer configured",
              randomNeedId.c_str());

    // Measured from the moment the background step stored the needs, whatever
    // the random need's own last change was.
    boost::posix_time::ptime since;
    if (backgroundTime(since)) {
        for (auto& entry : m_needs) entry.second->setDroppedValue(since, entry.first == randomNeedId ? 1.0f : 0.5f);
    }
    // Clearing the id makes the drop happen once per absence: a second activation without a
    // background step in between returns at the empty check.
    m_callbacks.saveData("randomNeed", "");
}

bool NeedManager::backgroundTime(boost::posix_time::ptime& time) const {
    bool found = false;
    for (const auto& entry : m_needs) {
        boost::posix_time::ptime saved;
        // The first save time found is taken without comparing, since time holds nothing of use
        // until then. When no need has one, the caller's variable is left as it was.
        if (entry.second->getSavedTime(saved) && (!found || saved > time)) {
            time = saved;
            found = true;
        }
    }
    return found;
}
