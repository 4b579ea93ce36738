/*
 * Reads a tool's configuration and keeps its count in a score, not in a field. The base tool is
 * switched on by a count of -1 and loses nothing when consumed, while consumable and stock tools
 * hold units that consume() takes off one at a time. The derived init() and build() run the base
 * version first and then handle their own keys. Changes to the count pass through setCount(),
 * except for a reset, which a stock tool uses to refill.
 */
#include "model/tools/Tool.h"

#include "core/qvzorb/QVDictionaryUtils.h"
#include "nqs/gamedata/ScoreInterface.h"
#include "core/log/qvAssert.h"

#include <cstdlib>

Tool::Tool(const std::string& id, NQS::ScoreInterface& countScore) : m_id(id), m_countScore(countScore) {}

Tool::~Tool() = default;

// The count score is left alone, so building the configuration again does not cost the player any
// units.
void Tool::init() {
    m_requiredLevel = 0;
    m_influenceReduction = false;
    m_price = 0;
    m_category.clear();
    m_location.clear();
    m_scoreIncrement.clear();
    m_needInfluences.clear();
    m_reactions.clear();
}

bool Tool::build(qvzorb::QVDictionary* toolDict) {
    QV_ASSERT(toolDict);
    qvzorb::QVDictionary* tool = toolDict;
    bool ok = QVDictUtils::readIntFromDictionary(tool, m_id, "RequiredLevel", true, m_requiredLevel);
    ok = QVDictUtils::readIntFromDictionary(tool, m_id, "Price", false, m_price) && ok;
    ok = QVDictUtils::readBoolFromDictionary(tool, m_id, "InfluenceReduction", true, m_influenceReduction) && ok;
    ok = QVDictUtils::readStrToIntDictFromDictionary(tool, m_id, "NeedInfluences", false, m_needInfluences) && ok;
    ok = QVDictUtils::readStringFromDictionary(tool, m_id, "Category", true, m_category) && ok;
    ok = QVDictUtils::readStringFromDictionary(tool, m_id, "Location", false, m_location) && ok;
    ok = QVDictUtils::readStrToIntDictFromDictionary(tool, m_id, "Reactions", true, m_reactions) && ok;
    // Has to follow the read of "Reactions", whose weights it adds up.
    ok = validateReactions() && ok;
    ok = QVDictUtils::readStringFromDictionary(tool, m_id, "ScoreIncrement", true, m_scoreIncrement) && ok;
    if (!ok) alertBuildError();
    return ok;
}

// A need that the tool does not list gives 0, the same as one listed with 0.
int Tool::getInfluenceOnNeed(const std::string& needId) const {
    auto itr = m_needInfluences.find(needId);
    return itr == m_needInfluences.end() ? 0 : itr->second;
}

// Changes listed needs only and never adds one; the new value replaces the configured one until
// the next init() or build.
bool Tool::setInfluenceOnNeed(const std::string& needId, int value) {
    auto itr = m_needInfluences.find(needId);
    if (itr == m_needInfluences.end()) return false;
    itr->second = value;
    return true;
}

int Tool::getInfluenceOnXp() const {
    long long sum = 0;
    for (const auto& entry : m_needInfluences) {
        // Only gains count: influences of 20, -5 and 10 give 30. The wide sum is capped at the
        // largest int on return.
        if (entry.second > 0) sum += entry.second;
    }
    return sum > 2147483647LL ? 2147483647 : static_cast<int>(sum);
}

int Tool::getCount() const { return m_countScore.getValue(); }

void Tool::increaseCount() { makeAvailable(); }

bool Tool::boostCount(const std::string& location) {
    if (!locationMatch(location) || getCount() != 0) return false;
    setCount(-1);
    // The count is read back because the score may clamp what was written.
    return getCount() != 0;
}

bool Tool::consume() { return isAvailable(); }

void Tool::increaseCount(int delta) {
    // Added in 64 bits so that the sum cannot overflow: 2147483640 plus 10 is capped at
    // 2147483647.
    const long long target = static_cast<long long>(getCount()) + delta;
    setCount(target > 2147483647LL ? 2147483647 : target < -2147483647LL ? -2147483647 : static_cast<int>(target));
}

void Tool::resetCount() { m_countScore.reset(); }

// The word "all" matches whatever location the tool has.
bool Tool::locationMatch(const std::string& location) const { return location == "all" || location == m_location; }

void Tool::makeAvailable() {
    if (!isAvailable()) setCount(-1);
}

std::string Tool::getReaction() const {
    if (m_reactions.empty()) return "";
    // The draw is 0 to 99. With weights 30 and 70, visited in that order, draws 0 to 29 give the
    // first reaction and 30 to 99 the second. A weight of 0 is never chosen.
    const long draw = lrand48() % 100;
    long sum = 0;
    for (const auto& [name, weight] : m_reactions) {
        sum += weight;
        if (sum > draw) return name;
    }
    return "";
}

bool Tool::validateReactions() const {
    if (m_reactions.empty()) return true;
    long long sum = 0;
    for (const auto& entry : m_reactions) sum += entry.second;
    // A total of 100 exceeds the highest draw of 99, so getReaction() finds a name whenever there
    // are reactions.
    return sum == 100;
}

void Tool::alertBuildError() const {
    qv_alert_user("Tool Configuration Error", "Error reading or missing keys for " + m_id + "\n");
}

void Tool::setCount(int count) { m_countScore.setValue(count); }

ConsumableTool::~ConsumableTool() = default;

void ConsumableTool::init() {
    Tool::init();
    m_increaseUnits = 0;
    // A negative value stands for "not configured", since 0 is a valid setting.
    m_boostUnits = -1;
}

bool ConsumableTool::build(qvzorb::QVDictionary* toolDict) {
    QV_ASSERT(toolDict);
    qvzorb::QVDictionary* tool = toolDict;
    bool ok = Tool::build(tool);
    ok = QVDictUtils::readIntFromDictionary(tool, m_id, "IncreaseUnits", false, m_increaseUnits) && ok;
    ok = QVDictUtils::readIntFromDictionary(tool, m_id, "BoostUnits", true, m_boostUnits) && ok;
    if (!ok) {
        alertBuildError();
        return false;
    }
    // Needs IncreaseUnits to be read already. With IncreaseUnits 5 and no BoostUnits, a boost
    // fills up to 5.
    if (m_boostUnits < 0) m_boostUnits = m_increaseUnits;
    return true;
}

void ConsumableTool::increaseCount() { Tool::increaseCount(m_increaseUnits); }

bool ConsumableTool::boostCount(const std::string& location) {
    const int before = getCount();
    if (!locationMatch(location) || before >= m_boostUnits) return false;
    // Tops up to the boost level instead of adding it: with a level of 5 and 2 units left, 3 are
    // added. At 5 or more the boost is refused above.
    Tool::increaseCount(m_boostUnits - before);
    return getCount() != before;
}

bool ConsumableTool::consume() {
    const int before = getCount();
    // Also refuses a negative count, which holds no units to take.
    if (before < 1) return false;
    Tool::increaseCount(-1);
    return true;
}

StockTool::~StockTool() = default;

void StockTool::init() {
    Tool::init();
    m_refillTime = -1;
    m_stockId.clear();
}

bool StockTool::build(qvzorb::QVDictionary* toolDict) {
    QV_ASSERT(toolDict);
    qvzorb::QVDictionary* tool = toolDict;
    bool ok = Tool::build(tool);
    ok = QVDictUtils::readIntFromDictionary(tool, m_id, "RefillTime", false, m_refillTime) && ok;
    ok = QVDictUtils::readStringFromDictionary(tool, m_id, "Stock", false, m_stockId) && ok;
    if (!ok) alertBuildError();
    return ok;
}

// Takes the unit only; the restock timer is started separately, through Stock::scheduleRestock().
bool StockTool::consume() {
    if (getCount() < 1) return false;
    Tool::increaseCount(-1);
    return true;
}

// Puts the count back to the score's reset value instead of adding units, so the refill size comes
// from the score.
void StockTool::restock() { resetCount(); }
