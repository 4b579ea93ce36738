// What both tutorials share: the first tutorial's fixed pet answers
// (MyGameCharacter) and the dimming of tutorial nodes (TutorialCommon).
// They live with the first tutorial until the second one needs them too.
// GL thread.
#pragma once

#include <engine/Color.h>

#include <string>

namespace engine {
class Node;
}

// The first tutorial's pet: a young pet at level 1 with a few vegetables in
// stock and some outfits owned, whose answers never touch the real model.
class MyGameCharacter {
public:
    static constexpr int kLevel = 1;
    static constexpr int kToolPrice = 100;

    // "idleNorm1" when the next lrand48 is odd, else "idleNorm2".
    static std::string getIdleAnimation();
    // -1 (owned) for "outfit1", "outfit13", "outfit14"; 100 for "veg1",
    // "veg2", "veg3"; 0 for every other tool.
    static int getToolCount(const std::string& toolId);
    static int getToolPrice(const std::string&) { return kToolPrice; }
    int getCurrentLevel() const { return m_level; }

private:
    int m_level = kLevel;
};

class TutorialCommon {
public:
    static constexpr float kTintSeconds = 0.6f;
    static constexpr unsigned char kDimmed = 150;
    static constexpr unsigned char kUndimmed = 255;

    // Tints node and every descendant to colour over 0.6 s after delay
    // seconds; a progress bar's fill goes with it (at once). Nothing for null.
    static void colorNode(engine::Node* node, const engine::Color3B& colour, float delay);
    static void dimmNode(engine::Node* node, float delay);
    static void undimmNode(engine::Node* node);
};
