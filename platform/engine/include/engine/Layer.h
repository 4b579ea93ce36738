// A full-window node that can receive touches and accelerometer samples.
//
// Touch: with touch enabled, a running layer is registered with the
// director's touch dispatcher: on enter (or at once when enabled while
// running) registerWithTouches() runs, and on exit (or when disabled) the
// layer is removed from the dispatcher. The default registration follows the
// touch mode: AllAtOnce registers a standard delegate (the onTouches...
// callbacks), OneByOne a targeted one (onTouchBegan...) with the layer's
// priority and swallow flag. Override registerWithTouches() to register
// differently.
// Accelerometer: with it enabled, a running layer gets onAcceleration.
#pragma once

#include "engine/Accelerometer.h"
#include "engine/Node.h"
#include "engine/TouchDelegate.h"

namespace engine {

enum class TouchMode { AllAtOnce, OneByOne };

class Layer : public Node, public TouchDelegate, public AccelerationDelegate {
public:
    static Layer* create();
    bool init() override;

    // Touch -----------------------------------------------------------------------
    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled);
    TouchMode getTouchMode() const { return m_touchMode; }
    // Takes effect at the next registration.
    void setTouchMode(TouchMode mode) { m_touchMode = mode; }
    int getTouchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority) { m_touchPriority = priority; }
    bool isSwallowsTouches() const { return m_swallows; }
    void setSwallowsTouches(bool swallows) { m_swallows = swallows; }
    virtual void registerWithTouches();

    // Accelerometer ------------------------------------------------------------------
    bool isAccelerometerEnabled() const { return m_accelerometerEnabled; }
    virtual void setAccelerometerEnabled(bool enabled);
    // Seconds between samples.
    void setAccelerometerInterval(double seconds);
    void onAcceleration(const Acceleration& sample) override {}

    // Stage events --------------------------------------------------------------------
    void onEnter() override;
    void onExit() override;

private:
    void unregisterFromTouches();
    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
    bool m_swallows = true;
    bool m_accelerometerEnabled = false;
};

} // namespace engine
