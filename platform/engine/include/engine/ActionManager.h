// Runs actions on their target nodes, stepped once per frame by the director.
//
// Targets are not retained (a node removes its actions when it dies) but are
// kept alive while their actions are stepped. Targets are stepped in the
// order their first action arrived, and a target's actions in the order they
// were added. An action added during a frame takes its first step in the next
// frame. A paused target's actions neither step nor count time; pausing
// sticks to the target (even with no actions) until resumeTarget or
// forgetTarget.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action and starts it on target.
    void addAction(Action* action, Node* target);
    // Removal stops the action (Action::stop) and releases it.
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    // The first running action of target with this tag, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target) { m_paused.insert(target); }
    void resumeTarget(const Node* target) { m_paused.erase(target); }
    bool isTargetPaused(const Node* target) const { return m_paused.count(target) != 0; }
    // Removes the target's actions and its paused state (the target dies).
    void forgetTarget(Node* target);

    void beginFrame() { m_inFrame = true; }
    void update(float dt);
    void endFrame();

private:
    struct Entry {
        Action* action; // retained
        bool fresh;
        bool removed = false;
    };
    struct Element {
        Node* target;
        std::vector<Entry> entries;
    };
    Element* find(const Node* target) const;
    void markRemoved(Entry& entry);
    void sweep();

    std::vector<std::unique_ptr<Element>> m_elements; // order of first action
    std::unordered_set<const Node*> m_paused;
    std::vector<Action*> m_toRelease; // removed while stepping
    bool m_inFrame = false;
    int m_updating = 0;
};

} // namespace engine
