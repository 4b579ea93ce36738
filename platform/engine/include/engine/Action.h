// Actions change a node over time; the action manager steps them once per
// frame. Times are seconds.
//
// Life of an action: startWithTarget(node), then step(dt) once per frame
// until isDone(), then stop(). A finite action maps its elapsed time to a
// progress t in 0..1 and calls update(t). The first step already counts its
// dt (an action of 1 s stepped with dt 0.5 twice is done); a duration of 0
// finishes on its first step with update(1).
#pragma once

#include "engine/Object.h"

#include <utility>

namespace engine {

class Node;

class Action : public Object {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is removed; the target is cleared.
    virtual void stop();
    virtual bool isDone() const { return true; }
    virtual void step(float dt) {}
    // t is the progress, 0..1 (eases may overshoot a little).
    virtual void update(float t) {}
    // A new, unstarted action with the same parameters (autoreleased).
    virtual Action* clone() const = 0;
    // The action that undoes this one (autoreleased), or null with a log line
    // when there is none.
    virtual Action* reverse() const;

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr; // not retained; the manager keeps it alive while stepping
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
};

// An action with a known duration.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds < 0 ? 0 : seconds; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override;

protected:
    float m_duration = 0;
};

// The base of timed actions: elapsed time drives update(t).
class IntervalAction : public FiniteTimeAction {
public:
    bool initWithDuration(float seconds);
    void startWithTarget(Node* target) override;
    bool isDone() const override { return m_stepped && m_elapsed >= m_duration; }
    void step(float dt) override;
    float getElapsed() const { return m_elapsed; }
    IntervalAction* clone() const override = 0;
    IntervalAction* reverse() const override;

protected:
    float m_elapsed = 0;
    bool m_stepped = false;
};

// Helper for create(): init and autorelease, or null when init failed.
template <class T, class... Args> T* makeAction(Args&&... args) {
    auto* a = new T;
    if (!a->init(std::forward<Args>(args)...)) {
        a->release();
        return nullptr;
    }
    a->autorelease();
    return a;
}

} // namespace engine
