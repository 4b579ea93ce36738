/*
 * A window-sized node that can receive touches and accelerometer readings while it is running. The
 * enabled flags record what is wanted; registration with the shared dispatchers follows them, in
 * the setters when the layer is running and otherwise in onEnter and onExit.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

namespace engine {

Layer* Layer::create() {
    return createAutoreleased(new Layer, [](Layer& l) { return l.init(); });
}

bool Layer::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point{0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    return true;
}

void Layer::registerWithTouches() {
    TouchDispatcher* d = Director::instance().getTouchDispatcher();
    if (m_touchMode == TouchMode::OneByOne)
        d->addTargetedDelegate(this, m_touchPriority, m_swallows);
    else
        d->addStandardDelegate(this, m_touchPriority);
}

void Layer::unregisterFromTouches() { Director::instance().getTouchDispatcher()->removeDelegate(this); }

void Layer::setTouchEnabled(bool enabled) {
    // A repeated call must stop here, or a running layer would be registered twice.
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    // While the layer is not running the flag is enough, as onEnter reads it later.
    if (!isRunning()) return;
    if (enabled)
        registerWithTouches();
    else
        unregisterFromTouches();
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (enabled == m_accelerometerEnabled) return;
    m_accelerometerEnabled = enabled;
    if (!isRunning()) return;
    if (enabled)
        Accelerometer::instance().addDelegate(this);
    else
        Accelerometer::instance().removeDelegate(this);
}

// Accelerometer is a shared instance, so the interval is not private to this layer.
void Layer::setAccelerometerInterval(double seconds) { Accelerometer::instance().setInterval(seconds); }

void Layer::onEnter() {
    if (m_touchEnabled) registerWithTouches();
    if (m_accelerometerEnabled) Accelerometer::instance().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (m_touchEnabled) unregisterFromTouches();
    if (m_accelerometerEnabled) Accelerometer::instance().removeDelegate(this);
    Node::onExit();
}

} // namespace engine
