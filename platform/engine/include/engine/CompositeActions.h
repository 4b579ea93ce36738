// Actions made of other actions, and the plain wait.
//
// Sequence: its actions one after another (duration: their sum). A step that
// jumps over several of them finishes each one in order (update(1), stop)
// before starting the next, so instant actions in between always run.
// Spawn: its actions together (duration: the longest).
// Repeat: its action n times; RepeatForever: without end. Speed: its action
// at a changeable rate.
#pragma once

#include "engine/Action.h"

#include <initializer_list>
#include <vector>

namespace engine {

class Delay : public IntervalAction {
public:
    static Delay* create(float seconds) { return makeAction<Delay>(seconds); }
    bool init(float seconds) { return initWithDuration(seconds); }
    Delay* clone() const override { return create(m_duration); }
    Delay* reverse() const override { return create(m_duration); }
};

class Sequence : public IntervalAction {
public:
    ~Sequence() override;
    // Nulls are refused (the whole sequence is null, with a log line).
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    // The reversed actions in reverse order; null when one has no reverse.
    Sequence* reverse() const override;

private:
    std::vector<FiniteTimeAction*> m_actions; // retained
    std::size_t m_current = 0;                // first action not yet finished
    bool m_currentStarted = false;
};

class Spawn : public IntervalAction {
public:
    ~Spawn() override;
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    std::vector<FiniteTimeAction*> m_actions; // retained
};

class Repeat : public IntervalAction {
public:
    ~Repeat() override;
    static Repeat* create(FiniteTimeAction* action, unsigned times) { return makeAction<Repeat>(action, times); }
    bool init(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return m_inner; }

private:
    FiniteTimeAction* m_inner = nullptr; // retained
    unsigned m_times = 1;
    unsigned m_done = 0; // loops finished
    bool m_innerStarted = false;
};

class RepeatForever : public Action {
public:
    ~RepeatForever() override;
    static RepeatForever* create(IntervalAction* action) { return makeAction<RepeatForever>(action); }
    bool init(IntervalAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    IntervalAction* getInnerAction() const { return m_inner; }

private:
    IntervalAction* m_inner = nullptr; // retained
};

class Speed : public Action {
public:
    ~Speed() override;
    static Speed* create(Action* action, float rate) { return makeAction<Speed>(action, rate); }
    bool init(Action* action, float rate);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    Speed* clone() const override;
    Speed* reverse() const override;
    float getSpeed() const { return m_rate; }
    void setSpeed(float rate) { m_rate = rate; }

private:
    Action* m_inner = nullptr; // retained
    float m_rate = 1;
};

} // namespace engine
