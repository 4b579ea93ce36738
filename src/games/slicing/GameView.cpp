/*
 * Builds the progress bars from the shared model when the view enters the scene, turns touches
 * into controller calls and plays the layout's named timelines. init registers the outlets;
 * initView later uses the two bar place holders and skips a bar whose place holder is still null.
 * Score and lives updates go straight to the bars and do nothing while a bar is missing. throwItem
 * and recoilItem act on Box2D bodies, not on nodes. Leaving the scene resets the controller and
 * gives up the animation manager, after which timelines cannot run until a manager is set again.
 */
#include "games/slicing/GameView.h"

#include "core/log/qvLog.h"
#include "framework/common2d/ProgressView.h"
#include "games/slicing/GameController.h"
#include "games/slicing/GameModel.h"
#include "games/slicing/NQLabelBMFont.h"

#include <box2d/box2d.h>
#include <engine/Director.h>
#include <engine/Touch.h>

#include <algorithm>
#include <cmath>

namespace slicing {

namespace {
constexpr float kBarSeconds = 0.5f;
}

GameView* GameView::create() {
    auto* view = new GameView;
    // A view whose init fails has not been autoreleased yet, so it is deleted directly and the
    // caller gets null.
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

GameView::~GameView() {
    // The manager may have other owners and outlive the view, so its pointer back to the view is
    // cleared before the reference is dropped.
    if (m_animationManager != nullptr) m_animationManager->setDelegate(nullptr);
    engine::safeRelease(m_animationManager);
    // The controller forgets the view while the view's own reference still keeps it alive; the
    // next line releases that reference.
    if (m_gameController != nullptr) m_gameController->detachView();
    setGameController(nullptr);
}

bool GameView::init() {
    if (!engine::Layer::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    setAccelerometerEnabled(false);
    addOutlet("m_levelLabel", &m_levelLabel);
    addOutlet("m_livesBarPlaceHolder", &m_livesBarPlaceHolder);
    addOutlet("m_holder", &m_holder);
    addOutlet("m_timerPlaceHolder", &m_timerPlaceHolder);
    addOutlet("m_pointsBarPlaceHolder", &m_pointsBarPlaceHolder);
    return true;
}

void GameView::setGameController(GameController* controller) { engine::assignRetained(m_gameController, controller); }

void GameView::setAnimationManager(engine::NQCCBAnimationManager* manager) {
    engine::assignRetained(m_animationManager, manager);
}

void GameView::onEnter() {
    engine::Layer::onEnter();
    initView();
}

void GameView::initView() {
    GameModel* model = GameModel::sharedModel();
    // Testing the bar as well as its place holder keeps a second entry into the scene from adding
    // a duplicate bar.
    if (m_livesBar == nullptr && m_livesBarPlaceHolder != nullptr) {
        m_livesBar = Qv2dCommon::ProgressView::create(model->getDiscreteProgressModel());
        if (m_livesBar == nullptr) {
            qvLog(QvLogLevel::Error, "QV", "Lives bar initilization failed");
        } else {
            // Duration 0 shows the current lives at once; later changes through updateLives take
            // kBarSeconds.
            m_livesBar->setValue(model->getCurrentLives(), 0);
            m_livesBarPlaceHolder->addChild(m_livesBar);
        }
    }
    if (m_pointsBar == nullptr && m_pointsBarPlaceHolder != nullptr) {
        m_pointsBar = Qv2dCommon::ProgressView::create(model->getPointsProgressModel());
        if (m_pointsBar == nullptr) {
            qvLog(QvLogLevel::Error, "QV", "Points bar initilization failed");
        } else {
            m_pointsBarPlaceHolder->addChild(m_pointsBar);
        }
    }
}

void GameView::onExit() { engine::Layer::onExit(); }

void GameView::onExitTransitionDidStart() {
    engine::Layer::onExitTransitionDidStart();
    if (m_gameController != nullptr) m_gameController->reset();
    stopAllActions();
    if (m_animationManager != nullptr) {
        m_animationManager->setDelegate(nullptr);
        // autorelease gives up the retained reference but delays the release, so a manager that is
        // still running further up the call stack stays alive. The null stops the destructor from
        // releasing it again.
        m_animationManager->autorelease();
        m_animationManager = nullptr;
    }
}

bool GameView::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (m_gameController != nullptr) m_gameController->handleTouches(touch->getLocation());
    // Claiming the touch is what brings its moved and ended events here in one-by-one mode. It is
    // claimed even without a controller.
    return true;
}

void GameView::onTouchMoved(engine::Touch* touch, engine::TouchEvent*) {
    if (m_gameController != nullptr) m_gameController->handleMoved(touch->getLocation());
}

void GameView::onTouchEnded(engine::Touch* touch, engine::TouchEvent*) {
    if (m_gameController != nullptr) m_gameController->handleEnded(touch->getLocation());
}

void GameView::onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) { onTouchEnded(touch, event); }

void GameView::updateGameScore(int score) {
    if (m_pointsBar != nullptr) m_pointsBar->setValue(score, kBarSeconds);
}

void GameView::updateLives(int lives) {
    if (m_livesBar != nullptr) m_livesBar->setValue(lives, kBarSeconds);
}

void GameView::runAnimation(const std::string& name) {
    // A layout need not define every timeline: a negative sequence id means the name is unknown,
    // and the request is dropped.
    if (m_animationManager != nullptr && m_animationManager->getSequenceId(name) >= 0)
        m_animationManager->runAnimations(name);
}

void GameView::runHitAnimation() { runAnimation("hitAnimation"); }

void GameView::completedAnimationSequenceNamed(const std::string& name) {
    // Once a hint has played, the view goes back to "Default". That name is not matched here, so
    // its own completion does not start it again.
    if (name == "SliceItemAnimation" || name == "SliceBombAnimation") runAutomaticAnimation();
}

void GameView::completedAnimationSequenceNamed(engine::NQCCBAnimationManager*, const std::string& name) {
    completedAnimationSequenceNamed(name);
}

// Aims from the body's position to the target, turns the aim by angleDeg and applies an impulse
// scaled by the body's mass. For example, a target straight above gives 90 degrees, and angleDeg
// 10 makes it 100, leaning left. Does nothing without a body or a controller.
void GameView::throwItem(b2Body* body, float angleDeg, float force, float spinDeg) {
    if (body == nullptr || m_gameController == nullptr) return;
    const EmitterSpecificItem* record =
        m_gameController->recordOf(reinterpret_cast<engine::Node*>(body->GetUserData().pointer));
    // An item without a record or an emitter is aimed at the middle of the window's top edge.
    const engine::Point target = record != nullptr && record->emitter != nullptr
                                     ? record->emitter->target
                                     : engine::Point{engine::Director::instance().getWinSize().width / 2,
                                                     engine::Director::instance().getWinSize().height};
    constexpr float k = GameController::kPointsPerMetre;
    // Box2D works in metres and the target is in points, so the position is scaled up before the
    // two are compared.
    const b2Vec2 p{body->GetPosition().x * k, body->GetPosition().y * k};
    // The speed grows with the square root of the target's height: a target 10 metres up gives
    // sqrt(107.8), about 10.4, and one four times as high doubles it.
    const float v = std::sqrt(target.y / k * 0.77f * 14);
    const double a = std::atan2(static_cast<double>(target.y - p.y), static_cast<double>(target.x - p.x)) +
                     static_cast<double>(angleDeg) * 3.14159265358979323846 / 180;
    // Multiplying by the mass makes light and heavy bodies leave at the same speed; force is added
    // afterwards, so it moves light bodies more.
    const float j = v * body->GetMass() + force;
    if (body->GetType() == b2_dynamicBody) {
        body->ApplyLinearImpulse(
            b2Vec2(static_cast<float>(std::cos(a)) * j * 0.5f, static_cast<float>(std::sin(a)) * j),
            body->GetWorldCenter(), true);
    }
    // Kinematic bodies get the spin too, though the impulse above is for dynamic ones only.
    if (body->GetType() != b2_staticBody) body->SetAngularVelocity(spinDeg * 0.017453292f);
}

void GameView::recoilItem(b2Body* body, float angle, float spinDeg, float scale) {
    if (body == nullptr) return;
    const engine::Size size = engine::Director::instance().getWinSize();
    const float e = std::sqrt(size.height / GameController::kPointsPerMetre * 0.2f * 14) * body->GetMass();
    // The push shrinks as the window's area grows: 480 by 320 gives (1 - 0.1536) * 4.3, about
    // 3.64, times scale.
    const float f = static_cast<float>((1.0 - static_cast<double>(size.width) * size.height / 1000000.0) * 4.3 * scale);
    body->ApplyLinearImpulse(b2Vec2(std::cos(angle) * e * f, std::sin(angle) * e * f), body->GetWorldCenter(), true);
    // Degrees become radians, with an upper limit of one turn per second: a spinDeg of 720 would
    // be 12.57 and is cut to 6.28.
    body->SetAngularVelocity(std::min(spinDeg * 0.017453292f, 6.2831855f));
}

} // namespace slicing
