// The tool catalogue, built from the "Tools" section of the model
// configuration: counts and their changes, influences on needs and XP (scaled
// down when the same tool is used again and again), reactions, what a level
// unlocks, what a location holds, and the categories the tools form.
// Unknown tool or category ids are programming errors (qv_assert).
#pragma once

#include "model/RepeatedUse.h"

#include <list>
#include <map>
#include <memory>
#include <string>

class Category;
class GameCharacterCallbacks;
class Tool;

namespace NQS {
class ScoresInterface;
}
namespace qvzorb {
class QVDictionary;
}

class ToolManager {
public:
    // Seeds the process's random sequence (srand48) with the current time.
    explicit ToolManager(GameCharacterCallbacks& callbacks);

    // Empties the catalogue; the repeated-use state stays.
    void init();
    // Replaces the catalogue; stops at the first bad tool (the tools built
    // before stay); false, with alerts, on any error.
    bool build(qvzorb::QVDictionary* tools, NQS::ScoresInterface& scores);

    // One use: the tool's consume and the repeated-use bookkeeping.
    bool consumeTool(const std::string& toolId);
    void increaseToolCount(const std::string& toolId);
    bool boostToolCount(const std::string& location);
    int getToolCount(const std::string& toolId) const;
    int getToolIncreaseUnits(const std::string& toolId) const;
    int getToolRefillTime(const std::string& toolId) const;
    std::string getToolStockId(const std::string& toolId) const;
    int getToolPrice(const std::string& toolId) const;
    int getToolRequiredLevel(const std::string& toolId) const;
    std::string getToolCategory(const std::string& toolId) const;
    std::string getToolLocation(const std::string& toolId) const;
    std::string getToolIncrementsScore(const std::string& toolId) const;
    std::string getToolReaction(const std::string& toolId) const;
    // ceil(base influence x the repeated-use rate), single precision.
    int getToolInfluenceOnNeed(const std::string& toolId, const std::string& needId) const;
    int getToolInfluenceOnXp(const std::string& toolId) const;
    bool setToolInfluenceOnNeed(const std::string& toolId, const std::string& needId, int value);
    float getInfluenceReductionRate(const Tool& tool) const;
    bool isToolNew(const std::string& toolId, int level) const;
    bool isToolObtainable(const std::string& toolId, int level) const;
    std::list<std::string> getUnlockedTools(int level) const;
    std::list<std::string> getAvailableUnlockedTools(int level, const std::string& location) const;
    // In configuration order; empty for an unknown location.
    std::list<std::string> getToolsForLocation(const std::string& location) const;
    int getCategoryRequiredLevel(const std::string& categoryId) const;
    std::string getCategoryLocation(const std::string& categoryId) const;

    std::shared_ptr<Tool> findTool(const std::string& toolId) const;
    std::shared_ptr<Category> findCategory(const std::string& categoryId) const;

    // Every tool, ascending id.
    const std::map<std::string, std::shared_ptr<Tool>>& tools() const { return m_tools; }

private:
    void addCategory(const std::shared_ptr<Tool>& tool);

    std::map<std::string, std::shared_ptr<Tool>> m_tools;
    std::map<std::string, std::shared_ptr<Category>> m_categories;
    std::map<std::string, std::list<std::string>> m_toolsByLocation; // configuration order
    RepeatedUse m_repetitions; // successful uses in a row of the last consumed tool
    GameCharacterCallbacks& m_callbacks;
};
