/*
 * Launches rocket sprites along curves and ends each flight in a particle burst. Each
 * animationFireworks form works out a curve as offsets from the start and hands it to fly, which
 * puts the whole sequence on the sprite and adds the sprite to the layer; the two tinted forms
 * also send thrust particles along the same curve. The last step of the sequence calls the shared
 * RocketAnimationInstance, which puts a burst in the rocket's place and removes the rocket.
 */
#include "paint/effects/RocketAnimation.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "nqs/services/ConfigurationService.h"
#include "paint/effects/PaintParticles.h"
#include "paint/model/PaintRandom.h"
#include "paint/model/PaintSound.h"

#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/InstantActions.h>
#include <engine/MoveActions.h>
#include <engine/Sprite.h>
#include <engine/TransformActions.h>

#include <algorithm>
#include <memory>

namespace {

RocketAnimationInstance* g_instance = nullptr;
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::paint, "RocketAnimationInstance",
                                        [] { RocketAnimationInstance::resetForTests(); });

engine::Size window() { return engine::Director::instance().getWinSize(); }
bool landscape() { return NQS::ConfigurationService::instance()->get("orientation") == "landscape"; }

// A draw modulo n; 0 when n is not positive.
int drawBelow(int n) { return n > 0 ? static_cast<int>(PaintRandom::next() % static_cast<std::uint32_t>(n)) : 0; }

engine::Sprite* makeRocket(const std::string& spriteName, const engine::Point& start) {
    engine::Sprite* rocket = engine::Sprite::create(spriteName);
    if (rocket == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "RocketAnimation: no rocket sprite %s", spriteName.c_str());
        return nullptr;
    }
    rocket->setPosition(start);
    return rocket;
}

// Curve, callback, shrink, burst.
void fly(engine::Sprite* rocket, engine::Node* layer, const engine::BezierConfig& curve,
         RocketAnimation::Callback callback, engine::Object* target) {
    // Owns the one retain taken on target. The callback step's lambda captures a copy, so however
    // often that lambda is copied, the release happens once, when the last copy is destroyed. The
    // target is not passed to the callback; it is just kept alive for it.
    std::shared_ptr<engine::Object> held;
    if (target != nullptr) {
        target->retain();
        held.reset(target, [](engine::Object* o) { o->release(); });
    }
    // The callback runs at 2.0 s, with the rocket still full size at the end of its curve, and the
    // burst follows after 0.1 s of shrinking. The shared instance is looked up when the last step
    // runs, not captured at launch, so a reset during the flight leaves no stale pointer here.
    rocket->runAction(engine::Sequence::create(
        {engine::BezierBy::create(RocketAnimation::kFlightSeconds, curve),
         engine::Call::createWithNode([callback, held](engine::Node* node) {
             if (callback) callback(node);
         }),
         engine::ScaleTo::create(0.1f, 0), engine::Call::createWithNode([](engine::Node* node) {
             RocketAnimationInstance::sharedInstance()->fireworksAnimationFinished(node);
         })}));
    layer->addChild(rocket, RocketAnimation::kRocketZ);
}

// The thrust is a sibling of the rocket, not its child. It keeps its place behind the rocket
// because it runs the same relative curve for the same time from a shifted start. In landscape at
// a width of 1024 the shift is 3 points right and about 13.3 down; in portrait at 768 it is 3
// right and 7.5 down.
void addThrust(engine::Node* layer, const engine::Point& start, const engine::BezierConfig& curve) {
    RocketThrustParticles* thrust = RocketThrustParticles::create();
    if (thrust == nullptr) return;
    const float w = window().width;
    const bool wide = landscape();
    thrust->setPosition(engine::Point{start.x + (wide ? 0.29296875f : 0.390625f) * w / 100,
                                      start.y - (wide ? 1.3020834f : 0.9765625f) * w / 100});
    thrust->runAction(engine::BezierBy::create(RocketAnimation::kFlightSeconds, curve));
    layer->addChild(thrust, RocketAnimation::kThrustZ);
}

} // namespace

engine::Sprite* RocketAnimation::animationFireworks(const std::string& spriteName, engine::Node* layer,
                                                    const engine::Point& start, Callback callback,
                                                    engine::Object* target, const engine::Color3B& colour) {
    // A null layer gives null without a log entry; a sprite that cannot be made is logged by
    // makeRocket.
    engine::Sprite* rocket = layer ? makeRocket(spriteName, start) : nullptr;
    if (rocket == nullptr) return nullptr;
    rocket->setColor(colour);
    const engine::Size size = window();
    // For a width of 960 this gives -160 to 319, and the coin toss below mirrors it half the time,
    // so the rocket ends up to 319 points to either side, with the middle the likelier part.
    int dx = drawBelow(static_cast<int>(size.width / 2)) - static_cast<int>(size.width / 6);
    if (PaintRandom::next() % 2 == 1) dx = -dx;
    // A rise of 0 to 84 percent of the window height plus 10 points: at a height of 640, from 10
    // to 547.
    const int h = static_cast<int>(static_cast<float>(drawBelow(85)) * size.height / 100 + 10);
    // The control points lean right at a third of the rise and left at two thirds, which gives the
    // flight its S shape. The last point is the end of the curve.
    const engine::BezierConfig curve{engine::Point{size.width * 0.2f, static_cast<float>(h / 3)},
                                     engine::Point{-size.width * 0.2f, static_cast<float>(2 * h / 3)},
                                     engine::Point{static_cast<float>(dx), static_cast<float>(h)}};
    fly(rocket, layer, curve, std::move(callback), target);
    addThrust(layer, start, curve);
    return rocket;
}

engine::Sprite* RocketAnimation::animationFireworks(const std::string& spriteName, engine::Node* layer,
                                                    const engine::Point& start, const engine::Point& destination,
                                                    Callback callback, engine::Object* target,
                                                    const engine::Color3B& colour) {
    engine::Sprite* rocket = layer ? makeRocket(spriteName, start) : nullptr;
    if (rocket == nullptr) return nullptr;
    rocket->setColor(colour);
    const engine::Size size = window();
    // The offsets are measured from the middle of the window and half the rocket's height, not
    // from start. The flight therefore ends on destination when start is that point: with a width
    // of 1000, a rocket 80 high and a destination of (700, 500), the offset is (200, 460) and
    // start must be (500, 40).
    const int dx = static_cast<int>(destination.x - size.width / 2);
    const int h =
        static_cast<int>(destination.y - static_cast<float>(static_cast<int>(rocket->boundingBox().size.height) / 2));
    // Below three points above half the rocket the curve has no room to
    // bend up: it starts flat.
    const int l = drawBelow(h / 3);
    // Sideways swing of 0 to 39 percent of the width, right first and then left; 0 leaves no
    // swing.
    const int o = drawBelow(40);
    const engine::BezierConfig curve{
        engine::Point{size.width * static_cast<float>(o) / 100, static_cast<float>(l)},
        engine::Point{-size.width * static_cast<float>(o) / 100, static_cast<float>(2 * l)},
        engine::Point{static_cast<float>(dx), static_cast<float>(h)}};
    fly(rocket, layer, curve, std::move(callback), target);
    addThrust(layer, start, curve);
    return rocket;
}

engine::Sprite* RocketAnimation::animationFireworks(const std::string& spriteName, engine::Node* layer,
                                                    const engine::Point& start, int tag, int lowest, int highest,
                                                    Callback callback, engine::Object* target) {
    engine::Sprite* rocket = layer ? makeRocket(spriteName, start) : nullptr;
    if (rocket == nullptr) return nullptr;
    rocket->setTag(tag);
    const engine::Size size = window();
    const int dx = drawBelow(static_cast<int>(size.width / 2)) - static_cast<int>(size.width / 4);
    // Keeps 40 points below the highest when there is room, else anywhere
    // within the range.
    const int room = highest - lowest - 40;
    // For 100 to 400 the room is 260 and the height 100 to 359. For 100 to 130 there is no room,
    // and the + 1 makes the top reachable: 100 to 130. A highest below lowest gives lowest.
    const int height = room > 0 ? lowest + drawBelow(room) : lowest + drawBelow(std::max(highest - lowest, 0) + 1);
    const engine::BezierConfig curve{engine::Point{size.width * 0.2f, static_cast<float>(height) / 3},
                                     engine::Point{-size.width * 0.2f, 2 * static_cast<float>(height) / 3},
                                     engine::Point{static_cast<float>(dx), static_cast<float>(height)}};
    PaintSound::play("Pintaluma/sounds/painter/ColorNames/fireworks.mp3");
    fly(rocket, layer, curve, std::move(callback), target);
    return rocket;
}

// The burst -------------------------------------------------------------------------

RocketAnimationInstance* RocketAnimationInstance::sharedInstance() {
    if (g_instance == nullptr) g_instance = new RocketAnimationInstance();
    return g_instance;
}

void RocketAnimationInstance::resetForTests() {
    engine::safeRelease(g_instance);
    g_instance = nullptr;
}

// Runs as the last step of the rocket's own sequence. The rocket is removed even when no burst
// could be made or it has no parent, so it does not stay behind at scale 0.
void RocketAnimationInstance::fireworksAnimationFinished(engine::Node* rocket) {
    qvLog(QvLogLevel::Debug, "QV", "fireworksAnimationFinished");
    if (rocket == nullptr) return;
    engine::ParticleSystem* burst = nullptr;
    if (PaintRandom::next() % 2 == 1) {
        burst = BlendingBurstParticles::create();
    } else {
        burst = FireworkBurstParticles::create();
    }
    engine::Node* parent = rocket->getParent();
    if (burst != nullptr && parent != nullptr) {
        // The rocket's position is in its parent's coordinates, so it holds for the burst only
        // because both have the same parent.
        burst->setPosition(rocket->getPosition());
        parent->addChild(burst, RocketAnimation::kRocketZ);
    }
    // Comes last, because the parent and position are read from the rocket above and the removal
    // may destroy it.
    rocket->removeFromParent(true);
}
