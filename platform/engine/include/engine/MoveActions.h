// Actions that move a node's position (points, parent space). The "By"
// forms are relative to where the node is when the action starts.
#pragma once

#include "engine/Action.h"
#include "engine/Point.h"

namespace engine {

class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float seconds, const Point& delta) { return makeAction<MoveBy>(seconds, delta); }
    bool init(float seconds, const Point& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(m_duration, m_delta); }
    MoveBy* reverse() const override { return create(m_duration, -m_delta); }

protected:
    Point m_delta;
    Point m_start;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float seconds, const Point& position) { return makeAction<MoveTo>(seconds, position); }
    bool init(float seconds, const Point& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override { return create(m_duration, m_end); }
    // Has no reverse.
    MoveTo* reverse() const override;

private:
    Point m_end;
};

// Jumps: `jumps` parabolic hops of the given height (points) while moving by
// delta.
class JumpBy : public IntervalAction {
public:
    static JumpBy* create(float seconds, const Point& delta, float height, unsigned jumps) {
        return makeAction<JumpBy>(seconds, delta, height, jumps);
    }
    bool init(float seconds, const Point& delta, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override { return create(m_duration, m_delta, m_height, m_jumps); }
    JumpBy* reverse() const override { return create(m_duration, -m_delta, m_height, m_jumps); }

protected:
    Point m_delta;
    float m_height = 0;
    unsigned m_jumps = 1;
    Point m_start;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float seconds, const Point& position, float height, unsigned jumps) {
        return makeAction<JumpTo>(seconds, position, height, jumps);
    }
    bool init(float seconds, const Point& position, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override { return create(m_duration, m_end, m_height, m_jumps); }
    JumpTo* reverse() const override;

private:
    Point m_end;
};

// A cubic Bézier curve from the start position; the control points and the
// end are relative to the start.
struct BezierConfig {
    Point control1;
    Point control2;
    Point end;
};

class BezierBy : public IntervalAction {
public:
    static BezierBy* create(float seconds, const BezierConfig& curve) { return makeAction<BezierBy>(seconds, curve); }
    bool init(float seconds, const BezierConfig& curve);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override { return create(m_duration, m_curve); }
    // The same path travelled backwards.
    BezierBy* reverse() const override;

protected:
    BezierConfig m_curve;
    Point m_start;
};

} // namespace engine
