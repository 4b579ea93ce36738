/*
 * Turns one swipe at a time into a flight worked out by formula. init() checks the swipe, takes
 * the sprite, announces the launch and then derives accelerations and velocities; after that
 * moveAndScale() computes position and scale afresh from the time since launch, so no error adds
 * up from step to step. m_tossedSprite links the two: while set it bars a second init(), and the
 * landing clears it. advance() has to run before moveAndScale() in a step, or the sprite lags one
 * step behind the clock.
 */
#include "games/toss/TossingEngine.h"

#include "nqs/notification/NotificationCenter.h"

#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/Sprite.h>
#include <engine/String.h>

#include <algorithm>

namespace {

constexpr float kGravityScale = 300.0f;
constexpr float kSlowestRise = 1000.0f; // points per second
constexpr float kFastestRise = 6000.0f;
constexpr float kFastestSideways = 300.0f;
constexpr float kShrink = 3.3333333f;

void post(const std::string& name) {
    if (!name.empty()) NQS::NotificationCenter::m_sharedInstance.postNotification(name);
}

} // namespace

CompatabilityRect* CompatabilityRect::create(const engine::Rect& rect) {
    auto* object = new CompatabilityRect(rect);
    object->autorelease();
    return object;
}

bool TossingEngine::init(engine::Sprite* sprite, C3DPoint start, C3DPoint end, float startTime, float endTime,
                         float horizontalForce, float gravityY, float gravityZ, float tossDuration, float maxSwipeTime,
                         float mass, float topPercent, float bottomPercent, const std::string& id,
                         const std::string& beginNotification, const std::string& endNotification,
                         const std::string& noTossNotification) {
    if (sprite == nullptr || mass == 0 || m_tossedSprite != nullptr) return false;

    const float swipeTime = endTime - startTime;
    const float rise = end.y - start.y;
    // A swipe of no duration has no speed: it is refused, not divided by.
    if (swipeTime <= 0 || swipeTime > maxSwipeTime || rise < kMinimumRise) {
        m_velocityX = m_velocityY = m_velocityZ = 0;
        post(noTossNotification);
        return false;
    }
    const float scale = engine::Director::instance().getContentScaleFactor();
    m_velocityX = (end.x - start.x) / swipeTime * scale;
    // So far this is a measure of the swipe's power, not a flight speed: adjustYVelocity()
    // replaces it with the speed that reaches the landing height.
    m_velocityY = rise / swipeTime * 2 / scale;
    m_velocityZ = (end.z - start.z) / swipeTime;

    // Taken before the posts, so that an observer calling init() again from the begin notification
    // finds a toss in flight and is refused.
    m_tossedSprite = sprite;
    m_done = false;
    post(beginNotification);
    auto* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(id), "id");
    NQS::NotificationCenter::m_sharedInstance.postNotification("tossingEngineMoveBegin",
                                                               NQS::NotificationData(payload));

    m_gravityX = horizontalForce / mass * kGravityScale;
    m_gravityY = gravityY * kGravityScale;
    m_gravityZ = gravityZ * kGravityScale;
    m_tossDuration = tossDuration;
    m_mass = mass;
    // Reads m_gravityY, m_tossDuration and m_tossedSprite, so it has to follow their assignments;
    // earlier it would solve for the previous toss's values.
    adjustYVelocity(topPercent, bottomPercent);
    adjustXVelocity();

    m_id = id;
    m_endNotification = endNotification;
    m_startTime = m_clock;
    m_startPosition = C3DPoint(sprite->getPosition());
    m_initialScaleX = sprite->getScaleX();
    m_initialScaleY = sprite->getScaleY();
    return true;
}

void TossingEngine::adjustYVelocity(float top, float bottom) {
    const float speed = std::clamp(m_velocityY, kSlowestRise, kFastestRise);
    const float height = engine::Director::instance().getWinSize().height;
    const float high = top * height / 100;
    const float low = bottom * height / 100;
    // A speed of 3000 is half of kFastestRise and lands halfway up the band: for 50 to 80 percent
    // of a height of 960 that is 0.5 * (768 - 480) + 480 = 624. The slowest speed still lands a
    // sixth of the way up.
    const float landing = speed / kFastestRise * (high - low) + low;
    const double d = m_tossDuration;
    const float y0 = m_tossedSprite != nullptr ? m_tossedSprite->getPosition().y : 0;
    // Solves y0 + v * d + g * d * d / 2 = landing for v: from 100 to 624 in 1 s under -600 gives
    // 524 + 300 = 824.
    m_velocityY = static_cast<float>(((landing - y0) - 0.5 * m_gravityY * d * d) / d);
}

void TossingEngine::adjustXVelocity() { m_velocityX = std::clamp(m_velocityX, -kFastestSideways, kFastestSideways); }

void TossingEngine::placeAt(float t) {
    m_tossedSprite->setPosition(engine::Point(m_startPosition.x + m_velocityX * t + m_gravityX * t * t / 2,
                                              m_startPosition.y + m_velocityY * t + m_gravityY * t * t / 2));
    // The added 1 keeps the scale above 0 at the landing: for a flight of 0.9 s, k falls from 1 to
    // about 1 - 3 / 4 = 0.25.
    const float k = 1 - kShrink * t / (kShrink * m_tossDuration + 1);
    m_tossedSprite->setScaleX(k * m_initialScaleX);
    m_tossedSprite->setScaleY(k * m_initialScaleY);
}

void TossingEngine::moveAndScale() {
    if (m_tossedSprite == nullptr || (m_velocityX == 0 && m_velocityY == 0 && m_velocityZ == 0)) return;
    const float t = m_clock - m_startTime;
    if (t <= m_tossDuration) {
        placeAt(t);
        return;
    }
    if (m_done) return;
    m_done = true;
    // The frame rate decides when the landing is seen: the sprite is put
    // where the flight ends, so the landing does not depend on it.
    placeAt(m_tossDuration);
    // Ready for the next toss before the observers run (they may throw
    // again), and nothing of this engine is read after the first post: an
    // observer may free the sprite, and the engine with it.
    auto* payload = engine::Dictionary::create();
    payload->setObject(CompatabilityRect::create(m_tossedSprite->boundingBox()), "boundingBox");
    payload->setObject(engine::String::create(m_id), "id");
    // post() takes its name by reference, so it gets a local copy that outlives the engine's own
    // member.
    const std::string endNotification = m_endNotification;
    m_tossedSprite = nullptr;
    post(endNotification);
    NQS::NotificationCenter::m_sharedInstance.postNotification("tossingEngineMoveDone", NQS::NotificationData(payload));
}
