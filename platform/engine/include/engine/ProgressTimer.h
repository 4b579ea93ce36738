// Shows part of a sprite by a percentage: a pie (radial) or a bar.
//
// The timer has the sprite's content size and draws the sprite's picture
// in its own space (the sprite's own position is not used); colour and
// opacity set on the timer go to the sprite.
//
// Radial: a pie around the midpoint (0..1 of the content size), starting
// at twelve o'clock and sweeping clockwise (counter-clockwise when
// reversed) by percentage × 3.6 degrees.
// Bar: per axis, the shown part grows from the midpoint: with change rate
// r (0..1) and p = percentage / 100, the shown share of that axis is
// 1 - r + r · p, placed so that it starts at the midpoint's side: from
// mid - mid · share to mid + (1 - mid) · share. So midpoint (0, 0) and rate
// (1, 0) fill from the left, midpoint (1, 0) from the right, midpoint
// (0, 1) and rate (0, 1) from the top down. Reversed, a bar grows from the
// other side of each axis it changes along (as if that midpoint coordinate
// were 1 - mid).
#pragma once

#include "engine/Node.h"
#include "engine/ProgressFromTo.h"

namespace engine {

class Sprite;

enum class ProgressTimerType { Radial, Bar };

class ProgressTimer : public Node, public PercentageHolder {
public:
    ~ProgressTimer() override;

    // Null (with a log line) without a sprite. Radial, 0 %, midpoint
    // (0.5, 0.5), change rate (1, 1).
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return m_sprite; }
    void setSprite(Sprite* sprite);
    ProgressTimerType getType() const { return m_type; }
    void setType(ProgressTimerType type) { m_type = type; }
    bool isReverseDirection() const { return m_reverse; }
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    const Point& getMidpoint() const { return m_midpoint; }
    // Each coordinate is clamped to 0..1.
    void setMidpoint(const Point& midpoint);
    const Point& getBarChangeRate() const { return m_changeRate; }
    void setBarChangeRate(const Point& rate);

    // Clamped to 0..100.
    void setPercentage(float percent) override;
    float getPercentage() const override { return m_percentage; }

    const Color3B& getColor() const override;
    void setColor(const Color3B& color) override;
    std::uint8_t getOpacity() const override;
    void setOpacity(std::uint8_t opacity) override;

    void draw(Canvas& canvas, const AffineTransform& nodeToWorld) override;

private:
    Sprite* m_sprite = nullptr; // retained
    ProgressTimerType m_type = ProgressTimerType::Radial;
    bool m_reverse = false;
    Point m_midpoint{0.5f, 0.5f};
    Point m_changeRate{1, 1};
    float m_percentage = 0;
};

} // namespace engine
