// Actions that scale, rotate (degrees clockwise) and skew (degrees) a node.
#pragma once

#include "engine/Action.h"

namespace engine {

// Interval actions that change a node's scale, rotation or skew over a duration. The To classes
// hold an end value, while ScaleBy, RotateBy and SkewBy hold a change. ScaleBy and SkewBy derive
// from their To class and RotateTo from RotateBy; none of the three declares its own update(), so
// the base's runs on the fields it shares with them. clone() passes on the duration and the
// requested values, not the start values.
class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float seconds, float scale) { return makeAction<ScaleTo>(seconds, scale, scale); }
    static ScaleTo* create(float seconds, float sx, float sy) { return makeAction<ScaleTo>(seconds, sx, sy); }
    bool init(float seconds, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override { return create(m_duration, m_endX, m_endY); }
    ScaleTo* reverse() const override;

protected:
    float m_endX = 1, m_endY = 1;
    float m_startX = 1, m_startY = 1;
};

// Multiplies the scale the node has at start.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float seconds, float scale) { return makeAction<ScaleBy>(seconds, scale, scale); }
    static ScaleBy* create(float seconds, float sx, float sy) { return makeAction<ScaleBy>(seconds, sx, sy); }
    bool init(float seconds, float sx, float sy);
    void startWithTarget(Node* target) override;
    // Copies the factors, not the inherited end scale: a factor of 2 stays 2 whatever node the
    // clone runs on.
    ScaleBy* clone() const override { return create(m_duration, m_byX, m_byY); }
    ScaleBy* reverse() const override;

private:
    float m_byX = 1, m_byY = 1;
};

class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float seconds, float degrees) { return makeAction<RotateBy>(seconds, degrees); }
    bool init(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override { return create(m_duration, m_delta); }
    // The opposite turn needs no start angle: 90 degrees over 2 seconds reverses to -90 over 2
    // seconds.
    RotateBy* reverse() const override { return create(m_duration, -m_delta); }

protected:
    float m_delta = 0;
    float m_start = 0;
};

// Turns the shorter way to the given angle.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float seconds, float degrees) { return makeAction<RotateTo>(seconds, degrees); }
    bool init(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    // Passes the target angle, since the inherited clone() would give a RotateBy of m_delta
    // instead.
    RotateTo* clone() const override { return create(m_duration, m_end); }
    RotateTo* reverse() const override;

private:
    // Kept apart from the inherited m_delta, which is an amount to turn and not an angle to reach.
    float m_end = 0;
};

class SkewTo : public IntervalAction {
public:
    static SkewTo* create(float seconds, float skewX, float skewY) { return makeAction<SkewTo>(seconds, skewX, skewY); }
    bool init(float seconds, float skewX, float skewY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    SkewTo* clone() const override { return create(m_duration, m_endX, m_endY); }
    SkewTo* reverse() const override;

protected:
    float m_endX = 0, m_endY = 0;
    float m_startX = 0, m_startY = 0;
};

class SkewBy : public SkewTo {
public:
    static SkewBy* create(float seconds, float dx, float dy) { return makeAction<SkewBy>(seconds, dx, dy); }
    bool init(float seconds, float dx, float dy);
    void startWithTarget(Node* target) override;
    SkewBy* clone() const override { return create(m_duration, m_byX, m_byY); }
    // Negates both axes, so a change of (10, -5) reverses to (-10, 5).
    SkewBy* reverse() const override { return create(m_duration, -m_byX, -m_byY); }

private:
    float m_byX = 0, m_byY = 0;
};

} // namespace engine
