// The tossing engine: turns a swipe on a sprite into a throw away from the
// viewer. The sprite flies a parabola under a constant acceleration (gravity
// down, wind sideways) and shrinks as it goes, for a fixed flight time; then
// it stops and the engine posts where it landed on NQS::NotificationCenter:
//   the begin name, then "tossingEngineMoveBegin" {"id"} at launch;
//   the no-toss name when a swipe is refused;
//   the end name, then "tossingEngineMoveDone" {"boundingBox", "id"} at the
//   landing ("boundingBox": a CompatabilityRect in the sprite's parent's
//   coordinates). Empty names are not posted; observers run synchronously.
//
// Time is the game's own: seconds summed by the tossed sprite's scheduled
// step (TossableSprite), so a paused sprite neither moves nor lands, and a
// scripted run replays exactly. Positions are points in the sprite's
// parent's coordinates, y up. GL thread.
#pragma once

#include <engine/Object.h>
#include <engine/Point.h>
#include <engine/Rect.h>

#include <string>

namespace engine {
class Sprite;
}

// A point in three dimensions.
struct C3DPoint {
    C3DPoint() = default;
    C3DPoint(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    explicit C3DPoint(const engine::Point& point) : x(point.x), y(point.y) {}
    void setPoint(float x_, float y_, float z_) {
        x = x_;
        y = y_;
        z = z_;
    }
    // Exact comparison of all three fields.
    bool equals(const C3DPoint& other) const { return x == other.x && y == other.y && z == other.z; }

    float x = 0;
    float y = 0;
    float z = 0;
};

// A rectangle that can be stored in an engine dictionary. Created
// autoreleased.
class CompatabilityRect : public engine::Object {
public:
    static CompatabilityRect* create(const engine::Rect& rect);
    const engine::Rect& rect() const { return m_rect; }

private:
    explicit CompatabilityRect(const engine::Rect& rect) : m_rect(rect) {}
    engine::Rect m_rect;
};

class TossingEngine {
public:
    // The smallest rise, in points, of a swipe that throws.
    static constexpr float kMinimumRise = 20.0f;

    TossingEngine() = default;
    virtual ~TossingEngine() = default;
    TossingEngine(const TossingEngine&) = delete;
    TossingEngine& operator=(const TossingEngine&) = delete;

    virtual float getVelocityX() const { return m_velocityX; }
    virtual float getVelocityY() const { return m_velocityY; }
    virtual float getVelocityZ() const { return m_velocityZ; }
    virtual float getGravityY() const { return m_gravityY; }
    virtual float getGravityX() const { return m_gravityX; }
    virtual float getGravityZ() const { return m_gravityZ; }
    virtual std::string getEndNotification() const { return m_endNotification; }
    virtual std::string getId() const { return m_id; }
    virtual float getTossDuration() const { return m_tossDuration; }
    virtual float getMass() const { return m_mass; }
    // The sprite in flight; null when none is.
    virtual engine::Sprite* getTossedSprite() const { return m_tossedSprite; }

    // Launches a toss of sprite for a swipe from start to end (points, the
    // sprite's parent's coordinates) between startTime and endTime (seconds
    // of the game clock, see now()). horizontalForce is divided by mass;
    // gravities are in the caller's units (x 300 = points per second
    // squared); the landing height is chosen by the swipe's speed inside the
    // band bottomPercent..topPercent of the window height.
    // False, nothing posted and nothing changed, for a null sprite, a mass of
    // 0 or a toss in flight. False with the no-toss name posted for a swipe
    // longer than maxSwipeTime, of 0 s or less, or rising less than 20
    // points (the velocities are then 0).
    bool init(engine::Sprite* sprite, C3DPoint start, C3DPoint end, float startTime, float endTime,
              float horizontalForce, float gravityY, float gravityZ, float tossDuration, float maxSwipeTime, float mass,
              float topPercent, float bottomPercent, const std::string& id, const std::string& beginNotification,
              const std::string& endNotification, const std::string& noTossNotification);

    // Moves the game clock on by dt seconds (the sprite's scheduled step).
    void advance(float dt) { m_clock += dt; }
    // The game clock, in seconds since the engine was made.
    float now() const { return m_clock; }

    // Advances the flight to the present game time; at the first moment past
    // the flight time the sprite is put at its exact landing point and
    // scale and the landing is posted.
    void moveAndScale();
    // Solves the vertical velocity so that the sprite lands at the height
    // the swipe's speed chooses inside the band (percent of window height).
    void adjustYVelocity(float top, float bottom);
    // Clamps the horizontal velocity to -300..300 points per second.
    void adjustXVelocity();

private:
    void placeAt(float t);

    float m_velocityX = 0, m_velocityY = 0, m_velocityZ = 0; // points per second
    float m_gravityY = 0, m_gravityX = 0, m_gravityZ = 0;    // points per second squared
    std::string m_endNotification;
    std::string m_id;
    float m_tossDuration = 0; // seconds
    float m_mass = 0;
    engine::Sprite* m_tossedSprite = nullptr; // not owned: the sprite owns this engine
    float m_startTime = 0;                    // game clock at launch, seconds
    C3DPoint m_startPosition;
    float m_initialScaleX = 1, m_initialScaleY = 1;
    bool m_done = false;
    float m_clock = 0; // seconds
};
