// The colour drop of a bucket fill: a tinted drop that falls, jumps or
// spins onto the fill's point, swells, vanishes with a sound and removes
// itself. Window sizes in points. GL thread.
#pragma once

#include <engine/Color.h>
#include <engine/Object.h>
#include <engine/Point.h>

#include <string>

namespace engine {
class Node;
}

class MyAnimation : public engine::Object {
public:
    // How the drop arrives.
    enum Arrival { kFall = 0, kJump = 1, kSpin = 2 };
    static constexpr float kArrivalSeconds = 1.1f;

    // Process-wide; created on first use and never released.
    static MyAnimation* sharedAnimation();
    static void resetForTests();

    // A drop onto point; the caller adds the answered node to its view.
    // Null (logged) when the sprite cannot be made.
    engine::Node* randomAnimationFallingDrop(const engine::Point& point, const std::string& spriteName,
                                             const engine::Color3B& colour);
    engine::Node* animationFallingDropDifferentArrivalSameVanish(const engine::Point& point,
                                                                 const std::string& spriteName,
                                                                 const engine::Color3B& colour);
};
