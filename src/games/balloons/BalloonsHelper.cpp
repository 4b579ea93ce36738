/*
 * Sends balloons at the player batch by batch. init builds the scene, the observers and the
 * physics world, then nextStage reads the stage's numbers and addObjectsToWorld starts a batch,
 * whose balloons come from addBalloon, one directly and the others by timer. Pops and image
 * failures both go to balloonGone, which counts m_balloonsLeft down and, at zero, clears the batch
 * and starts another while m_batchesLeft allows. The notification callbacks cut in by clearing the
 * batch and calling nextStage themselves.
 */
#include "games/balloons/BalloonsHelper.h"

#include "core/geometry/QVConversions.h"
#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"
#include "framework/helpers/NodeHelpers.h"
#include "framework/menus/HalcyraMacros.h"
#include "framework/nativelayers/CNativeLayersFactory.h"
#include "framework/physics/PhysicalWorld.h"
#include "games/balloons/SpriteWithPhysicalObject.h"

#include <box2d/box2d.h>
#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/Scheduler.h>
#include <engine/Sprite.h>
#include <engine/String.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kAddBalloonKey = "addBalloon";
// Values beyond this are read as it: the impulses and scales stay within
// what the numbers and Box2D can hold.
constexpr double kLargestValue = 1000000;

std::string formatted(const char* format, int value) {
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// An impulse component in points: int(k x extent / 60), held within int.
float impulseOf(double k, float extent) {
    const double value = std::trunc(k * extent / 60);
    return static_cast<float>(std::clamp(value, -2e9, 2e9));
}

// Box2D 2.4 leaves a dynamic body of density 0 without mass, and an
// impulse then moves it not at all: such a body gets 1 kg, as Box2D's
// earlier versions gave it, not turning (no rotational inertia). The
// impulses are set for that kilogram.
void giveMassIfNone(b2Body* body) {
    if (body == nullptr || body->GetMass() > 0) return;
    b2MassData mass;
    mass.mass = 1;
    mass.center = b2Vec2(0, 0);
    mass.I = 0;
    body->SetMassData(&mass);
}

} // namespace

BalloonsHelper* BalloonsHelper::create() {
    auto* layer = new BalloonsHelper();
    layer->init();
    layer->autorelease();
    return layer;
}

BalloonsHelper::~BalloonsHelper() {
    // The handlers capture this, so they go before the configuration and the world they would use.
    m_observers.clear();
    engine::safeRelease(m_configuration);
    // The world's bodies go with it; the balloons, still children, are told
    // first and keep no body.
    if (m_world != nullptr) m_world->release();
}

bool BalloonsHelper::init() {
    engine::Layer::init();
    setTouchEnabled(true);
    setAccelerometerEnabled(false);
    m_stage = 1;

    m_configuration = engine::Dictionary::createWithContentsOfFile(kConfigurationFile);
    if (m_configuration == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "BalloonsHelper: %s is missing or unreadable; no balloons", kConfigurationFile);
    } else {
        m_configuration->retain();
    }
    m_numberOfStages = integerValue("numOfStages");
    m_imageIndex = 0;

    m_windowSize = QVDirector::sharedDirector()->getWinSize();
    m_background = engine::Sprite::create(kBackgroundImage);
    if (m_background != nullptr) {
        m_background->setPosition(engine::Point{xPercentageToPoint(50, true), yPercentageToPoint(50, true)});
        addChild(m_background);
    } else {
        qvLog(QvLogLevel::Error, "QV", "BalloonsHelper: the background %s cannot be loaded", kBackgroundImage);
    }

    m_balloonLayer = engine::Node::create();
    addChild(m_balloonLayer, 0, kBalloonLayerTag);

    auto& centre = NQS::NotificationCenter::m_sharedInstance;
    m_observers.push_back(
        centre.observe(kNextLevelNotification, this,
                       [this](const std::string&, const NQS::NotificationData&) { playNextLevelCallback(); }));
    m_observers.push_back(
        centre.observe(kSameLevelNotification, this,
                       [this](const std::string&, const NQS::NotificationData&) { playSameLevelCallback(); }));

    if (m_world != nullptr) m_world->release();
    m_world = new PhysicalWorld(kPointsPerMetre, 0);
    // The window in points, as the world takes them. The walls face
    // inwards: balloons start outside and must come in.
    m_world->setWorldBoundaries(m_windowSize.width * 0.5f, m_windowSize.height * 0.5f, m_windowSize.width,
                                m_windowSize.height, PhysicalWorld::BoundaryKind::inward);
    m_world->start();

    // Last, since the first balloon is made inside this call and needs the window size, the
    // balloon layer and the world.
    nextStage();
    return true;
}

// Configuration -------------------------------------------------------------------

int BalloonsHelper::integerValue(const std::string& key) const {
    if (m_configuration == nullptr || !m_configuration->hasKey(key)) return 0;
    engine::String* text = m_configuration->valueForKey(key);
    if (text != nullptr) {
        const std::string& value = text->text();
        const char* begin = value.c_str();
        char* end = nullptr;
        const double number = std::strtod(begin, &end);
        while (end != nullptr && *end != '\0' && std::isspace(static_cast<unsigned char>(*end))) ++end;
        // The whole text must be one finite number, blanks around it allowed: "12 " reads 12,
        // while "12px", an empty text and "inf" go on to the error below.
        if (end != begin && end != nullptr && *end == '\0' && std::isfinite(number)) {
            if (std::fabs(number) > kLargestValue)
                qvLog(QvLogLevel::Warning, "QV", "BalloonsHelper: %s is %s; read as %g", key.c_str(), value.c_str(),
                      std::copysign(kLargestValue, number));
            // Clamped before the cast, since converting a double outside int's range is undefined;
            // the fraction is cut, so 2.9 reads 2.
            return static_cast<int>(std::clamp(number, -kLargestValue, kLargestValue));
        }
    }
    qvLog(QvLogLevel::Error, "QV", "BalloonsHelper: %s in %s is not a number; read as 0", key.c_str(),
          kConfigurationFile);
    return 0;
}

int BalloonsHelper::stageValue(const char* format) const { return integerValue(formatted(format, m_stage)); }

// Stages and batches ------------------------------------------------------------------

void BalloonsHelper::nextStage() {
    if (m_configuration != nullptr && m_stage > m_numberOfStages) {
        qvLog(QvLogLevel::Warning, "QV", "BalloonsHelper: stage %d is beyond the %d of %s; its keys read as 0", m_stage,
              m_numberOfStages, kConfigurationFile);
    }
    // Counts the batches not yet started: a value of 2 falls to 1 as the first batch starts and to
    // 0 as the second does. A value of 0 still starts one batch.
    m_batchesLeft = stageValue("numOfBatchesInLevel%d");
    m_balloonsPerBatch = stageValue("numOfObjectsAtEachBatchStage%d");
    m_balloonSize = stageValue("balloonsSizeStage%d");
    m_balloonSpeed = stageValue("balloonsSpeedStage%d");
    addObjectsToWorld();
}

void BalloonsHelper::addObjectsToWorld() {
    // A batch whose balloons all fail at once ends inside its own start and
    // asks for the next: taken in turn here rather than nested.
    if (m_startingBatch) {
        m_batchAskedFor = true;
        return;
    }
    m_startingBatch = true;
    do {
        // Cleared first, so that only a request made during this pass repeats the loop. Three
        // batches of one balloon whose images all fail run it three times, m_batchesLeft going 3,
        // 2, 1, 0, and then the stage waits.
        m_batchAskedFor = false;
        startBatch();
    } while (m_batchAskedFor);
    m_startingBatch = false;
}

void BalloonsHelper::startBatch() {
    // Taken before the decrement: in a stage of 3 batches the first batch gets z orders 3, 2, 1
    // and so on downward. Earlier balloons lie above later ones, which fits onTouchBegan popping
    // in creation order.
    m_zCounter = m_batchesLeft;
    --m_batchesLeft;
    // Covers the whole batch, balloons still to arrive included, so popping the early ones quickly
    // does not end it.
    m_balloonsLeft = m_balloonsPerBatch;
    srand48(static_cast<long>(qvzorb::TimeSource::now()));
    // Nothing to pop: the stage waits for a notification.
    if (m_balloonsPerBatch <= 0) return;
    // The count given to schedule is of repeats after the first timed call: 5 balloons give 3
    // repeats, so 4 timed calls plus the direct one below. A batch of 1 sets no timer, which keeps
    // the subtraction from going below 0.
    if (m_balloonsPerBatch > 1) {
        // The first balloon comes at once, the others one interval apart.
        schedule(
            kAddBalloonKey, [this](float) { addBalloon(); }, kBalloonInterval,
            static_cast<unsigned>(m_balloonsPerBatch - 2));
    }
    addBalloon();
}

bool BalloonsHelper::isBatchArriving() const {
    return engine::Director::instance().getScheduler()->isScheduled(this, kAddBalloonKey);
}

// Works on its arguments alone, so a scripted draw gives a repeatable launch. Each side makes six
// draws in all: side, entry point, x impulse, y impulse, size change and its sign; moving one
// changes what the later ones receive.
BalloonsHelper::Launch BalloonsHelper::planBalloon(int size, int speed, const CQVSize& window, const Draw& draw) {
    Launch launch;
    const double v = std::max(speed, 0);
    launch.side = static_cast<int>(draw(3));
    switch (launch.side) {
    case 0: { // from the left
        const long y = draw(30) + 40;
        launch.position = engine::Point{-25, static_cast<float>(y)};
        // With speed 2, a draw of 1 and a window 480 wide, (1 + 4 + 2) x 480 / 60 gives 56 points
        // to the right.
        launch.impulse.x = impulseOf(static_cast<double>(draw(4)) + 4 + v, window.width);
        launch.impulse.y = impulseOf(static_cast<double>(draw(2)) + v, window.height);
        // The entry height runs from 40 to 69 percent. Above 55 the push is turned downward, back
        // toward the middle; 55 itself keeps the upward one.
        if (y > 55) launch.impulse.y = -launch.impulse.y;
        break;
    }
    case 1: { // from below
        const long x = draw(30) + 40;
        launch.position = engine::Point{static_cast<float>(x), -25};
        launch.impulse.x = impulseOf(static_cast<double>(draw(2)) + v, window.width);
        if (x > 55) launch.impulse.x = -launch.impulse.x;
        launch.impulse.y = impulseOf(static_cast<double>(draw(4)) + 4 + v, window.height);
        break;
    }
    default: { // from the right
        const long y = draw(30) + 40;
        launch.position = engine::Point{125, static_cast<float>(y)};
        // Mirrors the left side: -4 - 1 - 2 on a width of 480 gives -56.
        launch.impulse.x = impulseOf(-4 - static_cast<double>(draw(4)) - v, window.width);
        launch.impulse.y = impulseOf(static_cast<double>(draw(2)) + v, window.height);
        if (y > 55) launch.impulse.y = -launch.impulse.y;
        break;
    }
    }
    long d = draw(3);
    // The sign is drawn even when d is 0. With d from -2 to 2, size 5 gives scales from 0.3 to
    // 0.7, and size 0 is held at 0.3.
    if (draw(2) == 1) d = -d;
    launch.scale = std::max(static_cast<float>((static_cast<double>(size) + d) / 10), 0.3f);
    return launch;
}

void BalloonsHelper::addBalloon() {
    // Advances even when the image then fails, so the next balloon tries another picture. From 0
    // the order is 1, 2, 3, 0, running on across batches and stages.
    m_imageIndex = (m_imageIndex + 1) % kImageCount;
    SpriteWithPhysicalObject* balloon =
        SpriteWithPhysicalObject::create(kDensity, kFriction, kRestitution, formatted(kBalloonImage, m_imageIndex));
    if (balloon == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "BalloonsHelper: balloon image %d cannot be loaded; one balloon fewer",
              m_imageIndex);
        balloonGone();
        return;
    }
    const Launch launch =
        planBalloon(m_balloonSize, m_balloonSpeed, m_windowSize, [](long k) { return lrand48() % k; });
    balloon->setPosition(
        engine::Point{xPercentageToPoint(launch.position.x, true), yPercentageToPoint(launch.position.y, true)});
    balloon->setScale(launch.scale);
    VisiblePhysicalObject* object = balloon->getPhysicalObject();
    // The body is created here from the sprite's box, so position and scale are set before, and
    // the mass and the impulse, which need a body, come after.
    m_world->add(object, PhysicalWorld::none);
    giveMassIfNone(object->getBody());
    m_balloonLayer->addChild(balloon, m_zCounter--);
    m_balloons.push_back(balloon);
    // The mass must be in place by now: 56 points become 56 / 32 = 1.75 in Box2D's units, which
    // gives a body of 1 kg 1.75 m/s.
    object->applyLinearImpulse(engine::Point{}, launch.impulse);
    object->setGroupIndex(kBalloonGroup);
}

void BalloonsHelper::balloonGone() {
    if (--m_balloonsLeft > 0) return;
    clearBalloons();
    if (m_batchesLeft >= 1) addObjectsToWorld();
}

void BalloonsHelper::clearBalloons() {
    unschedule(kAddBalloonKey);
    // Each sprite owns its object, so the bodies leave the world while the sprites still exist;
    // the vector is emptied before its pointers can dangle.
    for (SpriteWithPhysicalObject* balloon : m_balloons) m_world->remove(balloon->getPhysicalObject());
    m_balloons.clear();
    m_balloonLayer->removeAllChildren(true);
}

void BalloonsHelper::playNextLevelCallback() {
    ++m_stage;
    clearBalloons();
    nextStage();
}

void BalloonsHelper::playSameLevelCallback() {
    clearBalloons();
    nextStage();
}

// Touch ---------------------------------------------------------------------------

void BalloonsHelper::registerWithTouches() {
    engine::Director::instance().getTouchDispatcher()->addTargetedDelegate(this, 1000 - getZOrder(), true);
}

bool BalloonsHelper::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    // Hidden balloons were popped already; skipping them keeps one balloon from being counted
    // twice.
    const auto found = std::find_if(m_balloons.begin(), m_balloons.end(), [&](SpriteWithPhysicalObject* balloon) {
        return balloon->isVisible() && HalcyraMacros::_isNodeTouched(touch, balloon);
    });
    if (found == m_balloons.end()) return true;
    // The burst hangs on this layer, not on the balloon layer, so it outlasts the clearBalloons
    // that a batch's last pop brings on.
    addParticles(kPopParticles, this, convertToNodeSpace(touch->getLocation()));
    (*found)->setVisible(false);
    // Comes last: it may empty m_balloons, after which found is no longer valid.
    balloonGone();
    return true;
}

namespace {

// Installed when the library loads: the factory's "balloonsHelper" loader
// answers a new layer from then on.
[[maybe_unused]] const bool kInstalled = [] {
    CNativePopTheBalloonsLoader::setCreator([]() -> engine::Node* { return BalloonsHelper::create(); });
    return true;
}();

} // namespace
