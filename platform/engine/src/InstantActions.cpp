/*
 * Actions that do their whole job in one step. InstantAction::update waits for progress to reach
 * 1, then calls execute once per start; startWithTarget re-arms it for another run. execute can
 * use m_target without a test because update has already made it.
 */
#include "engine/InstantActions.h"

#include "engine/Node.h"

namespace engine {

void InstantAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_executed = false;
}

void InstantAction::update(float t) {
    if (m_executed || t < 1 || !m_target) return;
    // Set before execute runs, so an update made from inside it cannot fire the action a second
    // time.
    m_executed = true;
    execute();
}

InstantAction* Show::reverse() const { return Hide::create(); }
void Show::execute() { m_target->setVisible(true); }
void Hide::execute() { m_target->setVisible(false); }
void ToggleVisibility::execute() { m_target->setVisible(!m_target->isVisible()); }

bool Place::init(const Point& position) {
    m_position = position;
    return initWithDuration(0);
}

void Place::execute() { m_target->setPosition(m_position); }

bool RemoveSelf::init(bool cleanup) {
    m_cleanup = cleanup;
    return initWithDuration(0);
}

void RemoveSelf::execute() { m_target->removeFromParent(m_cleanup); }

Call* Call::create(std::function<void()> fn) {
    return makeAction<Call>(
        [fn = std::move(fn)](Node*, void*) {
            // The wrapping lambda counts as a filled std::function, so the m_fn test in execute
            // cannot notice an empty fn; it has to be tested here.
            if (fn) fn();
        },
        nullptr);
}

Call* Call::createWithNode(std::function<void(Node*)> fn) {
    return makeAction<Call>(
        [fn = std::move(fn)](Node* n, void*) {
            if (fn) fn(n);
        },
        nullptr);
}

Call* Call::createWithData(std::function<void(Node*, void*)> fn, void* data) {
    return makeAction<Call>(std::move(fn), data);
}

bool Call::init(std::function<void(Node*, void*)> fn, void* data) {
    m_fn = std::move(fn);
    m_data = data;
    return initWithDuration(0);
}

Call* Call::clone() const { return makeAction<Call>(m_fn, m_data); }

void Call::execute() {
    if (!m_fn) return;
    auto fn = m_fn; // the call may release this action
    fn(m_target, m_data);
}

} // namespace engine
