// The bar of need, XP, gift and tool progress, layout class "NQProgressBar".
// The layout draws it as a node whose first child is the sprite that fills
// and whose other children are decorations over it. When its entry
// transition finishes the first time, the sprite becomes a progress timer
// of the kind "$type" names, at "$startPercentage" (0 when absent), and the
// decorations are put back above it in their layout order. Screens then
// move it with setPercentage, or run it once to "$endPercentage" over
// "$duration" seconds and back with animate.
//
// A bar without children, or whose first child is not a sprite, alerts the
// user once and never gets a timer: every later call is harmless. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"

#include <engine/Node.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NodeLoader.h>

namespace engine {
class ProgressTimer;
}

class NQProgressBar : public engine::Node,
                      public CcbNode<NQProgressBar, CCBDynamicPropertiesLoader<engine::NodeLoader>>,
                      public engine::CCBDynamicProperties {
public:
    // A new autoreleased bar without a timer.
    static NQProgressBar* create();
    bool init() override;

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // Moves the fill to percent (0 to 100) in duration seconds, eased in and
    // out; nothing without a timer or when it is there already (a running
    // change to the same value goes on).
    void setPercentage(float percent, float duration);
    // The fill's current percentage, 0 without a timer.
    float getPercentage() const;
    // To "endPercentage" (0) in "duration" (1.0) seconds, then, duration + 1
    // seconds after the call, reset().
    void animate();
    // Back to "startPercentage" (100 when absent) in 0.25 s.
    void reset();
    // Null until built.
    engine::ProgressTimer* getProgressTimer() const { return m_timer; }

private:
    void build();

    engine::ProgressTimer* m_timer = nullptr; // a child of the bar once built
    bool m_buildTried = false;
};
