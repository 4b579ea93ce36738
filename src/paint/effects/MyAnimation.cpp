/*
 * Builds a tinted drop sprite, gives it one sequence of actions that carries it from arrival to
 * removal, and returns it without a parent. The shared object holds no state for a drop, so
 * several can run at once. A draw from PaintRandom picks the arrival, and the jump and spin
 * arrivals take further draws.
 */
#include "paint/effects/MyAnimation.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "nqs/services/ConfigurationService.h"
#include "paint/model/PaintRandom.h"
#include "paint/model/PaintSound.h"

#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/EaseActions.h>
#include <engine/InstantActions.h>
#include <engine/MoveActions.h>
#include <engine/Sprite.h>
#include <engine/TransformActions.h>

#include <cstdio>
#include <cstdlib>

namespace {

MyAnimation* g_animation = nullptr;
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::paint, "MyAnimation", [] { MyAnimation::resetForTests(); });

// Gives 0 to n - 1, so drawBelow(3) is 0, 1 or 2. An n of zero or less gives 0 without taking a
// draw, which avoids a modulo by zero.
int drawBelow(int n) { return n > 0 ? static_cast<int>(PaintRandom::next() % static_cast<std::uint32_t>(n)) : 0; }

} // namespace

MyAnimation* MyAnimation::sharedAnimation() {
    if (g_animation == nullptr) g_animation = new MyAnimation();
    return g_animation;
}

void MyAnimation::resetForTests() {
    engine::safeRelease(g_animation);
    g_animation = nullptr;
}

engine::Node* MyAnimation::randomAnimationFallingDrop(const engine::Point& point, const std::string& spriteName,
                                                      const engine::Color3B& colour) {
    return animationFallingDropDifferentArrivalSameVanish(point, spriteName, colour);
}

engine::Node* MyAnimation::animationFallingDropDifferentArrivalSameVanish(const engine::Point& point,
                                                                          const std::string& spriteName,
                                                                          const engine::Color3B& colour) {
    const engine::Size window = engine::Director::instance().getWinSize();
    engine::Sprite* drop = engine::Sprite::create(spriteName);
    if (drop == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "MyAnimation: no drop sprite %s", spriteName.c_str());
        return nullptr;
    }
    drop->setPosition(engine::Point{point.x, window.height});
    drop->setColor(colour);

    engine::IntervalAction* arrival = nullptr;
    switch (drawBelow(3)) {
    case kJump: {
        const bool landscape = NQS::ConfigurationService::instance()->get("orientation") == "landscape";
        const float height = (landscape ? 5.2083335f : 3.90625f) * window.width / 100;
        // The jump replaces the start above the point: x lies a full window width beyond the left
        // or right edge, y anywhere from -h to h - 1. In a 1000 by 600 window that is x -1000 or
        // 2000 and y -600 to 599.
        const float side = PaintRandom::next() % 2 == 0 ? -1.0f : 2.0f;
        const int h = static_cast<int>(window.height);
        drop->setPosition(engine::Point{side * window.width, static_cast<float>(drawBelow(2 * h) - h)});
        arrival = engine::JumpTo::create(kArrivalSeconds, point, height, 30);
        break;
    }
    case kSpin:
        arrival = engine::Spawn::create(
            {engine::MoveTo::create(kArrivalSeconds, point),
             engine::RotateBy::create(kArrivalSeconds, PaintRandom::next() % 2 == 0 ? 720.0f : 1440.0f)});
        break;
    default:
        arrival = engine::MoveTo::create(kArrivalSeconds, point);
        break;
    }
    // EaseBackOut wraps just the arrival, so the drop overshoots its point and settles back.
    // ScaleBy 0 multiplies the scale down to nothing; the second one has nothing left to shrink
    // and holds the node 0.1 s more. The sound comes at 1.1 + 0.3 + 0.2 + 0.25 = 1.85 s, the
    // removal at 1.95 s.
    drop->runAction(engine::Sequence::create(
        {engine::EaseBackOut::create(arrival), engine::ScaleBy::create(0.3f, 1.5f), engine::Delay::create(0.2f),
         engine::ScaleBy::create(0.25f, 0),
         engine::Call::create([] { PaintSound::play("Pintaluma/sounds/painter/drop_color.mp3"); }),
         engine::ScaleBy::create(0.1f, 0), engine::RemoveSelf::create(true)}));

    // Played during this call, before the caller has the node. The path takes 41 bytes with its
    // terminator, so 64 are enough.
    char sound[64];
    std::snprintf(sound, sizeof sound, "Pintaluma/sounds/painter/drop_anim_%ld.mp3", lrand48() % 5);
    PaintSound::play(sound);
    return drop;
}
