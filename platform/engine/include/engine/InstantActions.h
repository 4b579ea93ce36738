// Actions that do one thing at once (duration 0): they act on their first
// step, or when a sequence reaches them.
#pragma once

#include "engine/Action.h"
#include "engine/Point.h"

#include <functional>

namespace engine {

class InstantAction : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    InstantAction* clone() const override = 0;

protected:
    // Runs once per start.
    virtual void execute() = 0;

private:
    bool m_executed = false;
};

class Show : public InstantAction {
public:
    static Show* create() { return makeAction<Show>(); }
    bool init() { return initWithDuration(0); }
    Show* clone() const override { return create(); }
    InstantAction* reverse() const override;

protected:
    void execute() override;
};

class Hide : public InstantAction {
public:
    static Hide* create() { return makeAction<Hide>(); }
    bool init() { return initWithDuration(0); }
    Hide* clone() const override { return create(); }
    InstantAction* reverse() const override { return Show::create(); }

protected:
    void execute() override;
};

class ToggleVisibility : public InstantAction {
public:
    static ToggleVisibility* create() { return makeAction<ToggleVisibility>(); }
    bool init() { return initWithDuration(0); }
    ToggleVisibility* clone() const override { return create(); }
    ToggleVisibility* reverse() const override { return create(); }

protected:
    void execute() override;
};

class Place : public InstantAction {
public:
    static Place* create(const Point& position) { return makeAction<Place>(position); }
    bool init(const Point& position);
    Place* clone() const override { return create(m_position); }

protected:
    void execute() override;

private:
    Point m_position;
};

// Removes the target from its parent (with cleanup unless told otherwise).
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create(bool cleanup = true) { return makeAction<RemoveSelf>(cleanup); }
    bool init(bool cleanup);
    RemoveSelf* clone() const override { return create(m_cleanup); }

protected:
    void execute() override;

private:
    bool m_cleanup = true;
};

// Calls a function: with nothing, with the target node, or with the target
// and a caller's pointer (not owned).
class Call : public InstantAction {
public:
    static Call* create(std::function<void()> fn);
    static Call* createWithNode(std::function<void(Node*)> fn);
    static Call* createWithData(std::function<void(Node*, void*)> fn, void* data);
    bool init(std::function<void(Node*, void*)> fn, void* data);
    Call* clone() const override;

protected:
    void execute() override;

private:
    std::function<void(Node*, void*)> m_fn;
    void* m_data = nullptr;
};

} // namespace engine
