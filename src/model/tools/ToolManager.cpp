/*
 * Turns a dictionary of tools into tool objects, then serves requests by id by finding the tool
 * and passing the call on. A build makes one tool per entry, choosing its kind from the keys
 * present, and enters it in three indexes: by id, by category and by location. Counts stay in the
 * scores handed to the tools, not in the catalogue. Influence answers depend on shared state:
 * successful uses feed a run counter, whose length sets the rate that scales a tool's base
 * influence.
 */
#include "model/tools/ToolManager.h"

#include "core/qvzorb/QVDictionaryUtils.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/time/TimeSource.h"
#include "model/GameCharacterCallbacks.h"
#include "model/SectionEntries.h"
#include "model/tools/Category.h"
#include "model/tools/Tool.h"
#include "nqs/gamedata/ScoreInterface.h"
#include "core/log/qvAssert.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kTitle = "Tools Configuration Error";

int scaledInfluence(int base, float rate) {
    const float scaled = std::ceil(static_cast<float>(base) * rate);
    if (scaled >= 2147483647.0f) return 2147483647;
    if (scaled <= -2147483647.0f) return -2147483647;
    return static_cast<int>(scaled);
}

} // namespace

ToolManager::ToolManager(GameCharacterCallbacks& callbacks) : m_callbacks(callbacks) {
    // lrand48() is one sequence for the whole process, so creating a manager also restarts the
    // draws behind tool reactions and the periods in BabyWants.
    srand48(static_cast<long>(qvzorb::TimeSource::now()));
}

void ToolManager::init() {
    m_tools.clear();
    m_categories.clear();
    m_toolsByLocation.clear();
}

bool ToolManager::build(qvzorb::QVDictionary* toolsDict, NQS::ScoresInterface& scores) {
    QV_ASSERT(toolsDict);
    qvzorb::QVDictionary* tools = toolsDict;
    init();
    return buildEachEntry(tools, kTitle, "tool", [&](const std::string& id, qvzorb::QVDictionary* toolDictionary) {
        // A configured -1 counts as absent.
        int refillTime = -1;
        int increaseUnits = -1;
        bool kindRead =
            QVDictUtils::readIntFromDictionary(toolDictionary, "dummyForToolsFactory", "RefillTime", true, refillTime);
        kindRead = QVDictUtils::readIntFromDictionary(toolDictionary, "dummyForToolsFactory", "IncreaseUnits", true,
                                                      increaseUnits) &&
                   kindRead;
        if (!kindRead) return false;

        if (!scores.exists(id)) {
            qv_alert_user(kTitle, "The game data defines no score for tool " + id + "\n");
            return false;
        }
        // The tool keeps this reference for its count, so scores must outlive the catalogue and
        // any tool pointer handed out by findTool().
        NQS::ScoreInterface& countScore = scores.getScore(id);
        std::shared_ptr<Tool> tool;
        // RefillTime is tested first and wins when both keys are present: RefillTime 3600 with
        // IncreaseUnits 5 makes a StockTool.
        if (refillTime != -1)
            tool = std::make_shared<StockTool>(id, countScore);
        else if (increaseUnits != -1)
            tool = std::make_shared<ConsumableTool>(id, countScore);
        else
            tool = std::make_shared<Tool>(id, countScore);
        if (!tool->build(toolDictionary)) return false;

        // Each use increments the award score; one the game data lacks would
        // stop the game at the first use.
        const std::string award = tool->getIncrementsScore();
        if (!award.empty() && !scores.exists(award)) {
            qv_alert_user(kTitle,
                          "Tool " + id + " increments the score " + award + ", which the game data does not define\n");
            return false;
        }

        // Reached only once the checks have passed, so a rejected tool is in none of the three
        // indexes.
        m_tools[id] = tool;
        addCategory(tool);
        m_toolsByLocation[tool->getLocation()].push_back(id);
        return true;
    });
}

bool ToolManager::consumeTool(const std::string& toolId) {
    // A refused use returns before the run counter is touched. After a successful one the counter
    // has been told, so an influence read after this call can be scaled differently from one read
    // before it.
    if (!findTool(toolId)->consume()) return false;
    m_repetitions.record(toolId);
    return true;
}

void ToolManager::increaseToolCount(const std::string& toolId) { findTool(toolId)->increaseCount(); }

bool ToolManager::boostToolCount(const std::string& location) {
    bool any = false;
    // boostCount() stands left of || so that every tool gets its boost; the other way round, the
    // loop would stop boosting after the first success.
    for (auto& entry : m_tools) any = entry.second->boostCount(location) || any;
    return any;
}

int ToolManager::getToolCount(const std::string& toolId) const { return findTool(toolId)->getCount(); }

int ToolManager::getToolIncreaseUnits(const std::string& toolId) const { return findTool(toolId)->getIncreaseUnits(); }

int ToolManager::getToolRefillTime(const std::string& toolId) const { return findTool(toolId)->getRefillTime(); }

std::string ToolManager::getToolStockId(const std::string& toolId) const { return findTool(toolId)->getStockId(); }

int ToolManager::getToolPrice(const std::string& toolId) const { return findTool(toolId)->getPrice(); }

int ToolManager::getToolRequiredLevel(const std::string& toolId) const { return findTool(toolId)->getRequiredLevel(); }

std::string ToolManager::getToolCategory(const std::string& toolId) const { return findTool(toolId)->getCategory(); }

std::string ToolManager::getToolLocation(const std::string& toolId) const { return findTool(toolId)->getLocation(); }

std::string ToolManager::getToolIncrementsScore(const std::string& toolId) const {
    return findTool(toolId)->getIncrementsScore();
}

std::string ToolManager::getToolReaction(const std::string& toolId) const { return findTool(toolId)->getReaction(); }

int ToolManager::getToolInfluenceOnNeed(const std::string& toolId, const std::string& needId) const {
    std::shared_ptr<Tool> tool = findTool(toolId);
    return scaledInfluence(tool->getInfluenceOnNeed(needId), getInfluenceReductionRate(*tool));
}

int ToolManager::getToolInfluenceOnXp(const std::string& toolId) const {
    std::shared_ptr<Tool> tool = findTool(toolId);
    // The sum is scaled once, not need by need: influences 5 and 5 at rate 0.5 give 10 x 0.5 = 5,
    // where rounding each one up would give 3 + 3 = 6.
    return scaledInfluence(tool->getInfluenceOnXp(), getInfluenceReductionRate(*tool));
}

bool ToolManager::setToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int value) {
    return findTool(toolId)->setInfluenceOnNeed(needId, value);
}

float ToolManager::getInfluenceReductionRate(const Tool& tool) const {
    // The run length belongs to the manager, not to the tool passed in; the tool only decides
    // whether the reduction applies.
    return tool.hasInfluenceReduction() ? m_callbacks.getInfluenceReductionRate(m_repetitions.count()) : 1.0f;
}

bool ToolManager::isToolNew(const std::string& toolId, int level) const { return findTool(toolId)->isNew(level); }

bool ToolManager::isToolObtainable(const std::string& toolId, int level) const {
    return findTool(toolId)->isObtainable(level);
}

std::list<std::string> ToolManager::getUnlockedTools(int level) const {
    std::list<std::string> ids;
    for (const auto& entry : m_tools) {
        if (entry.second->getRequiredLevel() == level) ids.push_back(entry.first);
    }
    return ids;
}

std::list<std::string> ToolManager::getAvailableUnlockedTools(int level, const std::string& location) const {
    std::list<std::string> ids;
    for (const auto& entry : m_tools) {
        const Tool& tool = *entry.second;
        // Units in hand are required, so a count of -1 (no limit) is left out here although
        // isAvailable() accepts it.
        if (tool.getRequiredLevel() == level && tool.getLocation() == location && tool.getCount() > 0)
            ids.push_back(entry.first);
    }
    return ids;
}

std::list<std::string> ToolManager::getToolsForLocation(const std::string& location) const {
    auto itr = m_toolsByLocation.find(location);
    return itr == m_toolsByLocation.end() ? std::list<std::string>() : itr->second;
}

int ToolManager::getCategoryRequiredLevel(const std::string& categoryId) const {
    return findCategory(categoryId)->getRequiredLevel();
}

std::string ToolManager::getCategoryLocation(const std::string& categoryId) const {
    return findCategory(categoryId)->getLocation();
}

std::shared_ptr<Tool> ToolManager::findTool(const std::string& toolId) const {
    auto itr = m_tools.find(toolId);
    if (itr == m_tools.end()) {
        // Printed and flushed before the assertion, so that the id is already out if the assertion
        // ends the process.
        std::printf("can't find tool with toolId = %s\n", toolId.c_str());
        std::fflush(stdout);
        QV_ASSERT(itr != m_tools.end());
    }
    return itr->second;
}

std::shared_ptr<Category> ToolManager::findCategory(const std::string& categoryId) const {
    auto itr = m_categories.find(categoryId);
    QV_ASSERT(itr != m_categories.end());
    return itr->second;
}

void ToolManager::addCategory(const std::shared_ptr<Tool>& tool) {
    const std::string category = tool->getCategory();
    if (category.empty()) return;
    // operator[] creates an empty pointer for a category seen for the first time, and the
    // reference lets the next line fill that same slot.
    std::shared_ptr<Category>& entry = m_categories[category];
    if (!entry) entry = std::make_shared<Category>(category);
    entry->insertTool(tool);
}
