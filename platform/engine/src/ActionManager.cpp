/*
 * Steps the running actions of nodes, grouped into one element per target. Removal has two phases:
 * markRemoved() stops and flags an entry, then sweep() erases flagged entries and releases their
 * actions once no update is on the stack. That keeps indices and element pointers usable while an
 * action adds or removes others from inside its step. The manager retains actions but holds
 * targets as plain pointers, so forgetTarget() has to be called before a node goes away.
 */
#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
    for (const auto& e : m_elements)
        if (e->target == target) return e.get();
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) {
        Log::write("ActionManager::addAction: null action or target refused");
        return;
    }
    Element* e = find(target);
    if (!e) {
        // Elements live behind unique_ptr, so a pointer to one survives growth of the vector when
        // a step adds an action for a new target.
        m_elements.push_back(std::make_unique<Element>(Element{target, {}}));
        e = m_elements.back().get();
    }
    // An entry that is flagged but not yet swept does not count as running, so an action can be
    // removed and added again within one update.
    for (const Entry& entry : e->entries)
        if (entry.action == action && !entry.removed) {
            Log::write("ActionManager::addAction: the action is already running");
            return;
        }
    action->retain();
    // An entry added during a frame or an update starts fresh, and update() skips it until the
    // flag is cleared. It is therefore not charged a dt that passed before it started.
    e->entries.push_back(Entry{action, m_inFrame || m_updating > 0});
    action->startWithTarget(target);
}

// The manager's reference moves to m_toRelease instead of being dropped here, so an action that
// removes itself survives its own step. The early return keeps one entry from queuing two
// releases.
void ActionManager::markRemoved(Entry& entry) {
    if (entry.removed) return;
    entry.removed = true;
    entry.action->stop();
    m_toRelease.push_back(entry.action);
}

void ActionManager::removeAction(Action* action) {
    for (auto& e : m_elements)
        for (Entry& entry : e->entries)
            if (entry.action == action && !entry.removed) {
                markRemoved(entry);
                sweep();
                // Leaves at once, because sweep() may have erased the entry and the element these
                // loops refer to.
                return;
            }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Element* e = find(target))
        for (Entry& entry : e->entries)
            if (!entry.removed && entry.action->getTag() == tag) {
                markRemoved(entry);
                break;
            }
    sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Element* e = find(target))
        for (std::size_t i = 0; i < e->entries.size(); ++i) markRemoved(e->entries[i]);
    sweep();
}

void ActionManager::removeAllActions() {
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        for (std::size_t j = 0; j < m_elements[i]->entries.size(); ++j) markRemoved(m_elements[i]->entries[j]);
    sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Element* e = find(target))
        for (const Entry& entry : e->entries)
            if (!entry.removed && entry.action->getTag() == tag) return entry.action;
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    return static_cast<std::size_t>(
        std::count_if(e->entries.begin(), e->entries.end(), [](const Entry& en) { return !en.removed; }));
}

void ActionManager::forgetTarget(Node* target) {
    removeAllActionsFromTarget(target);
    // The pause mark is keyed by address, so it must go too, or a later node at the same address
    // would start out paused.
    m_paused.erase(target);
}

void ActionManager::update(float dt) {
    if (dt < 0) dt = 0;
    ++m_updating;
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        Element* e = m_elements[i].get(); // elements are only erased in sweep
        Node* target = e->target;
        if (isTargetPaused(target)) continue;
        // Flagged entries stay until the sweep, and their target may be gone by then. The target
        // is touched only when a live entry is due for a step.
        bool any = false;
        for (const Entry& entry : e->entries) any = any || (!entry.removed && !entry.fresh);
        if (!any) continue;
        target->retain(); // an action may remove the node from its parent
        for (std::size_t j = 0; j < e->entries.size(); ++j) {
            if (e->entries[j].removed || e->entries[j].fresh || isTargetPaused(target)) continue;
            Action* action = e->entries[j].action;
            action->retain();
            action->step(dt);
            // entries may have grown (re-index) or this one been removed
            if (!e->entries[j].removed && action->isDone()) markRemoved(e->entries[j]);
            action->release();
        }
        target->release();
    }
    --m_updating;
    // While m_inFrame is set the flags stay, and endFrame() clears them, so further updates in the
    // same frame still skip the new actions.
    if (m_updating == 0 && !m_inFrame)
        for (auto& e : m_elements)
            for (Entry& entry : e->entries) entry.fresh = false;
    sweep();
}

void ActionManager::endFrame() {
    m_inFrame = false;
    if (m_updating > 0) return;
    for (auto& e : m_elements)
        for (Entry& entry : e->entries) entry.fresh = false;
}

void ActionManager::sweep() {
    // In nested updates only the outermost one sweeps, since the outer loops still hold indices.
    if (m_updating > 0) return;
    for (auto& e : m_elements)
        e->entries.erase(
            std::remove_if(e->entries.begin(), e->entries.end(), [](const Entry& en) { return en.removed; }),
            e->entries.end());
    m_elements.erase(std::remove_if(m_elements.begin(), m_elements.end(),
                                    [](const std::unique_ptr<Element>& e) { return e->entries.empty(); }),
                     m_elements.end());
    // Released last: a dying action may release nodes that come back here.
    std::vector<Action*> dying;
    // The swap empties the queue first, so a sweep() entered again from a destructor cannot
    // release the same action twice.
    dying.swap(m_toRelease);
    for (Action* a : dying) a->release();
}

} // namespace engine
