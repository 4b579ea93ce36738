#include "framework/sprites/TouchTrackerSprite.h"

#include "framework/helpers/NodeHelpers.h"
#include "framework/touch/NQScreenTouches.h"
#include "framework/view/NQLayer.h"
#include "nqs/notification/NotificationCenter.h"

#include <engine/Dictionary.h>

#include <cmath>

namespace {
const char* const kTickKey = "TouchTrackerSprite.tick";
constexpr float kDefaultEffectiveRadius = 10.0f; // percent of the window width
constexpr float kDefaultRadius = 5.0f;           // percent of the window width

// The point at fraction of the way from `from` towards `to`.
engine::Point towards(const engine::Point& from, const engine::Point& to, float fraction) {
    return {from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction};
}
} // namespace

TouchTrackerSprite* TouchTrackerSprite::create() {
    return engine::createAutoreleased(new TouchTrackerSprite(),
                                      [](TouchTrackerSprite& sprite) { return sprite.init(); });
}

void TouchTrackerSprite::onEnter() {
    NQObserverNodeT<engine::Sprite>::onEnter();
    m_touchActive = false;
    m_homeKnown = false;
    m_idleCountdown = kIdleDelay;

    schedule(
        kTickKey, [this](float dt) { tick(dt); }, kTickInterval);

    // Owned by the node itself, so the observer node's exit step drops them.
    auto& center = NQS::NotificationCenter::m_sharedInstance;
    void* owner = static_cast<engine::Node*>(this);
    center.addObserver("touchPointNotification", owner,
                       [this](const std::string&, const NQS::NotificationData& data) { pointNotification(data); });
    center.addObserver("touchPointEndedNotification", owner,
                       [this](const std::string&, const NQS::NotificationData& data) { pointEndedNotification(data); });

    const float effective =
        hasProperty("effectiveRadius") ? getFloatProperty("effectiveRadius") : kDefaultEffectiveRadius;
    const float radius = hasProperty("radius") ? getFloatProperty("radius") : kDefaultRadius;
    m_effectiveRadius = xPercentageToPoint(effective, true);
    m_radius = xPercentageToPoint(radius, true);
    m_trackableNodeTag = hasProperty("trackableNodeTag") ? getIntProperty("trackableNodeTag") : -1;

    m_home = getPosition();
    m_homeKnown = true;
}

void TouchTrackerSprite::pointNotification(const NQS::NotificationData& data) {
    if (data.dictionary == nullptr) return;
    auto* point = dynamic_cast<CompatabilityPoint*>(data.dictionary->objectForKey("point"));
    if (point != nullptr) handleTouch(point->getValue());
}

void TouchTrackerSprite::pointEndedNotification(const NQS::NotificationData&) {
    m_touchActive = false;
    if (m_homeKnown) goHome();
}

void TouchTrackerSprite::handleTouch(const engine::Point& worldPoint) {
    m_touchActive = true;
    const engine::Point home = parentToWorld(m_home);
    const float distance = std::hypot(worldPoint.x - home.x, worldPoint.y - home.y);
    // radius points from home along the line to the finger
    engine::Point target = distance > 0 ? towards(home, worldPoint, m_radius / distance) : home;
    // near home the lean shrinks with the distance, so a finger passing over
    // the sprite does not make it jump
    if (distance < m_effectiveRadius) target = towards(home, target, distance / m_effectiveRadius);
    setPosition(worldToParent(target));
    m_idleCountdown = kIdleDelay;
}

void TouchTrackerSprite::handleIdle() {
    engine::Node* tracked = NQLayer::getFirstChildWithTag(NQLayer::getRootView(this), m_trackableNodeTag, false);
    if (tracked != nullptr) {
        engine::Node* parent = tracked->getParent();
        const engine::Point position = tracked->getPosition();
        handleTouch(parent != nullptr ? parent->convertToWorldSpace(position) : position);
        // the idle look does not hold off the next idle tick
        m_touchActive = false;
    } else {
        goHome();
    }
    m_idleCountdown = kIdleDelay;
}

void TouchTrackerSprite::tick(float) {
    if (!NQLayer::isVisibleIncludingParents(this) || m_trackableNodeTag == -1 || m_touchActive) return;
    // One step of the timer whatever the time passed, so a late frame does
    // not cut the idle wait short.
    m_idleCountdown -= kTickInterval;
    if (m_idleCountdown <= 0) handleIdle();
}

engine::Point TouchTrackerSprite::parentToWorld(const engine::Point& point) const {
    const engine::Node* parent = getParent();
    return parent != nullptr ? parent->convertToWorldSpace(point) : point;
}

engine::Point TouchTrackerSprite::worldToParent(const engine::Point& point) const {
    const engine::Node* parent = getParent();
    return parent != nullptr ? parent->convertToNodeSpace(point) : point;
}

void TouchTrackerSprite::goHome() { setPosition(m_home); }
