// The game's own move and jump actions. Each takes the target's position when
// it starts and computes every step from that start and the elapsed fraction
// alone (never from where the node is now), through the node's overridable
// position getter and setter; so an outside move of the target between steps
// is overwritten, and the end position is exact. Positions are points in the
// parent's space, y up. Durations are seconds.
//
// Kept in the shell, the lowest layer that uses them (the banner scaling
// moves the running scene); the framework and the screens use them from here.
#pragma once

#include <engine/Action.h>
#include <engine/Point.h>

#include <cstdint>

class QVMoveTo : public engine::IntervalAction {
public:
    static QVMoveTo* create(float duration, const engine::Point& position);
    static QVMoveTo* actionWithDuration(float duration, const engine::Point& position) {
        return create(duration, position);
    }
    bool initWithDuration(float duration, const engine::Point& position);

    QVMoveTo* clone() const override;
    QVMoveTo* copyWithZone() const { return clone(); }
    void update(float t) override;
    void startWithTarget(engine::Node* target) override;

    // Needed by makeAction; same as initWithDuration.
    bool init(float duration, const engine::Point& position) { return initWithDuration(duration, position); }

protected:
    engine::Point m_endPosition;
    engine::Point m_startPosition;
    engine::Point m_delta;
};

class QVMoveBy : public QVMoveTo {
public:
    static QVMoveBy* create(float duration, const engine::Point& delta);
    static QVMoveBy* actionWithDuration(float duration, const engine::Point& delta) { return create(duration, delta); }
    bool initWithDuration(float duration, const engine::Point& delta);
    bool init(float duration, const engine::Point& delta) { return initWithDuration(duration, delta); }

    QVMoveBy* clone() const override;
    QVMoveBy* copyWithZone() const { return clone(); }
    void startWithTarget(engine::Node* target) override;
    // Same duration, negated delta.
    QVMoveBy* reverse() const override;
};

class QVJumpBy : public engine::IntervalAction {
public:
    static QVJumpBy* create(float duration, const engine::Point& delta, float height, std::uint32_t jumps);
    static QVJumpBy* actionWithDuration(float duration, const engine::Point& delta, float height, std::uint32_t jumps) {
        return create(duration, delta, height, jumps);
    }
    // height: points above the straight line at the top of each hop.
    bool initWithDuration(float duration, const engine::Point& delta, float height, std::uint32_t jumps);
    bool init(float duration, const engine::Point& delta, float height, std::uint32_t jumps) {
        return initWithDuration(duration, delta, height, jumps);
    }

    QVJumpBy* clone() const override;
    QVJumpBy* copyWithZone() const { return clone(); }
    void update(float t) override;
    void startWithTarget(engine::Node* target) override;
    // Same duration, height and jumps, negated delta field (for a QVJumpTo
    // not yet started, the negated destination).
    QVJumpBy* reverse() const override;

protected:
    engine::Point m_startPosition;
    engine::Point m_delta; // a QVJumpTo keeps its destination here until it starts
    float m_height = 0;
    std::uint32_t m_jumps = 0;
};

class QVJumpTo : public QVJumpBy {
public:
    static QVJumpTo* create(float duration, const engine::Point& position, float height, int jumps);
    static QVJumpTo* actionWithDuration(float duration, const engine::Point& position, float height, int jumps) {
        return create(duration, position, height, jumps);
    }
    bool init(float duration, const engine::Point& position, float height, int jumps) {
        return initWithDuration(duration, position, height, static_cast<std::uint32_t>(jumps));
    }

    QVJumpTo* clone() const override;
    QVJumpTo* copyWithZone() const { return clone(); }
    void startWithTarget(engine::Node* target) override;

private:
    // The destination, for copies made after the start.
    engine::Point m_destination;
};
