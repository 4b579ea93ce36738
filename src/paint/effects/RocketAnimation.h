// Fireworks rockets: a tinted rocket sprite that flies a curve up from a
// start point, calls back where it bursts (the caller fills the canvas
// there), shrinks away and bursts into particles. Window sizes are taken in
// points, like the start and the destination. GL thread.
#pragma once

#include <engine/Color.h>
#include <engine/Object.h>
#include <engine/Point.h>

#include <functional>
#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

class RocketAnimation {
public:
    // Called with the rocket at its burst point.
    using Callback = std::function<void(engine::Node* rocket)>;
    static constexpr int kRocketZ = 100;
    static constexpr int kThrustZ = 101;
    static constexpr float kFlightSeconds = 2.0f;

    // Each form adds the rocket to layer and answers it; null (logged) when
    // the sprite cannot be made. target, when given, is retained until the
    // callback has run or the rocket is gone.
    //
    // To a random place above start, with thrust particles.
    static engine::Sprite* animationFireworks(const std::string& spriteName, engine::Node* layer,
                                              const engine::Point& start, Callback callback, engine::Object* target,
                                              const engine::Color3B& colour);
    // Towards destination, with thrust particles.
    static engine::Sprite* animationFireworks(const std::string& spriteName, engine::Node* layer,
                                              const engine::Point& start, const engine::Point& destination,
                                              Callback callback, engine::Object* target, const engine::Color3B& colour);
    // Tagged and untinted, to a height within [lowest, highest] above start,
    // with its launch sound and without thrust particles.
    static engine::Sprite* animationFireworks(const std::string& spriteName, engine::Node* layer,
                                              const engine::Point& start, int tag, int lowest, int highest,
                                              Callback callback, engine::Object* target);
};

// The burst at the end of every rocket's flight.
class RocketAnimationInstance : public engine::Object {
public:
    // Process-wide; created on first use.
    static RocketAnimationInstance* sharedInstance();
    // A burst (blending or firework, by the parity of a draw) where the
    // rocket is, on its parent; the rocket is removed.
    void fireworksAnimationFinished(engine::Node* rocket);
    static void resetForTests();
};
