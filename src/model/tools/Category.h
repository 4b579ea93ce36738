// A group of tools that name the same "Category"; it exists as soon as one
// tool names it.
#pragma once

#include <memory>
#include <set>
#include <string>

class Tool;

class Category {
public:
    explicit Category(const std::string& id) : m_id(id) {}

    std::string getId() const { return m_id; }
    // The smallest required level of its tools; 0 without tools.
    int getRequiredLevel() const;
    // The location of its tool with the lowest id; "" without tools.
    std::string getLocation() const;
    // A tool already in it is not added twice.
    void insertTool(const std::shared_ptr<Tool>& tool);
    void init() { m_tools.clear(); }

private:
    std::string m_id;
    std::set<std::shared_ptr<Tool>> m_tools;
};
