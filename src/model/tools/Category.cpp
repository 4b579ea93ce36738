/*
 * Works out a category's required level and location from its tools on each call. The set is
 * ordered by pointer, so neither result may depend on the order of iteration.
 */
#include "model/tools/Category.h"

#include "model/tools/Tool.h"

#include <algorithm>

int Category::getRequiredLevel() const {
    if (m_tools.empty()) return 0;
    int level = (*m_tools.begin())->getRequiredLevel();
    for (const auto& tool : m_tools) level = std::min(level, tool->getRequiredLevel());
    return level;
}

std::string Category::getLocation() const {
    const Tool* first = nullptr;
    for (const auto& tool : m_tools) {
        // Comparing ids makes the choice repeatable between runs.
        if (!first || tool->getId() < first->getId()) first = tool.get();
    }
    return first ? first->getLocation() : "";
}

void Category::insertTool(const std::shared_ptr<Tool>& tool) { m_tools.insert(tool); }
