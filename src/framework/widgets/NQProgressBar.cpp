/*
 * Replaces a node's first child, a sprite, with a progress timer that reveals it by percentage,
 * and keeps the other children as decorations. The timer is built once, when the entry transition
 * first finishes, from the node's custom properties; until then, or if the build is refused,
 * percentage changes do nothing and the percentage reads 0. Every later change, including the
 * animation and its reset, goes through setPercentage, which eases from the value now shown.
 */
#include "framework/widgets/NQProgressBar.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/nodes/NQTouchableNode.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"

#include <engine/CompositeActions.h>
#include <engine/EaseActions.h>
#include <engine/InstantActions.h>
#include <engine/ProgressFromTo.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>

#include <vector>

namespace {

constexpr const char* kAlertTitle = "Progress bar";
constexpr float kResetSeconds = 0.25f;

void applyType(engine::ProgressTimer* timer, const std::string& type) {
    using engine::Point;
    using engine::ProgressTimerType;
    // Both radial kinds differ only in the reverse flag.
    if (type == "Clockwise" || type == "CounterClockwise") {
        timer->setType(ProgressTimerType::Radial);
        timer->setReverseDirection(type == "CounterClockwise");
    } else if (type == "LeftToRight" || type == "RightToLeft") {
        timer->setType(ProgressTimerType::Bar);
        // The change rate picks the axis that grows and the midpoint the edge that stays fixed:
        // LeftToRight at 25 shows the left quarter, RightToLeft the right quarter. The vertical
        // kinds do the same with y, where 0 is the bottom.
        timer->setBarChangeRate(Point{1, 0});
        timer->setMidpoint(type == "LeftToRight" ? Point{0, 0} : Point{1, 0});
    } else if (type == "BottomUp" || type == "TopDown") {
        timer->setType(ProgressTimerType::Bar);
        timer->setBarChangeRate(Point{0, 1});
        timer->setMidpoint(type == "BottomUp" ? Point{0, 0} : Point{0, 1});
    }
    // Any other kind stays as the engine makes it.
}

} // namespace

NQProgressBar* NQProgressBar::create() {
    return engine::createAutoreleased(new NQProgressBar(), [](NQProgressBar& bar) { return bar.init(); });
}

bool NQProgressBar::init() {
    engine::Node::init();
    return true;
}

void NQProgressBar::onEnterTransitionDidFinish() {
    engine::Node::onEnterTransitionDidFinish();
    // Once only: a bar that enters the stage again keeps its timer, and a
    // bar that could not be built does not alert again.
    if (!m_buildTried) {
        m_buildTried = true;
        // Runs before the controller is notified, so whoever it tells finds the timer in place if
        // the build succeeded.
        build();
    }
    if (NQViewController* controller = NQLayer::getRootViewController(this)) {
        controller->notifyNodeEnterTransitionDidFinish(this);
    }
}

void NQProgressBar::onExit() {
    if (NQViewController* controller = NQLayer::getRootViewController(this)) controller->notifyNodeExit(this);
    engine::Node::onExit();
}

void NQProgressBar::build() {
    // The children are checked before any timer exists, so a refused bar
    // holds nothing half made.
    if (getChildren().empty()) {
        ::qv_alert_user(kAlertTitle, "trying to create a progress bar without child objects");
        return;
    }
    auto* fill = dynamic_cast<engine::Sprite*>(getChildren().front());
    if (fill == nullptr) {
        ::qv_alert_user(kAlertTitle, "failed to get object at index 0");
        return;
    }
    // A copy of the pointers, because the child list changes below while they are still needed.
    const std::vector<engine::Node*> decorations(getChildren().begin() + 1, getChildren().end());
    const std::string type = touchable::stringProperty(*this, "type");
    const int start = hasProperty("startPercentage") ? getIntProperty("startPercentage") : 0;

    engine::ProgressTimer* timer = engine::ProgressTimer::create(fill);
    if (timer == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "NQProgressBar: the progress timer could not be made; the children stay");
        return;
    }
    // The timer takes over the sprite's place and anchor, so the picture does not shift when the
    // sprite leaves the node.
    timer->setPosition(fill->getPosition());
    timer->setAnchorPoint(fill->getAnchorPoint());
    applyType(timer, type);
    addChild(timer);
    m_timer = timer;
    timer->setPercentage(static_cast<float>(start));
    fill->removeFromParent(true);
    for (engine::Node* decoration : decorations) {
        // Each decoration is taken out and added again so that it follows the timer among children
        // of equal z order and is drawn over it. The retain keeps it alive while it has no parent,
        // and removal without cleanup leaves its actions in place.
        decoration->retain();
        const int z = decoration->getZOrder();
        const int tag = decoration->getTag();
        decoration->removeFromParent(false);
        addChild(decoration, z, tag);
        decoration->release();
    }
}

void NQProgressBar::setPercentage(float percent, float duration) {
    if (m_timer == nullptr || m_timer->getPercentage() == percent) return;
    // Stops an earlier change still running, so two actions never drive the percentage at once.
    // Going from 20 to 80, the new one starts and ends slowly and passes 50 at half time.
    m_timer->stopAllActions();
    m_timer->runAction(
        engine::EaseInOut::create(engine::ProgressFromTo::create(duration, m_timer->getPercentage(), percent), 2));
}

float NQProgressBar::getPercentage() const { return m_timer != nullptr ? m_timer->getPercentage() : 0; }

void NQProgressBar::animate() {
    const float end = hasProperty("endPercentage") ? static_cast<float>(getIntProperty("endPercentage")) : 0;
    const float duration = hasProperty("duration") ? getFloatProperty("duration") : 1.0f;
    setPercentage(end, duration);
    // Runs on this node, not on the timer, so the stopAllActions in setPercentage cannot cancel
    // the waiting reset. With a duration of 2 the bar moves for 2 seconds, rests for 1, and starts
    // back at 3.
    runAction(
        engine::Sequence::create({engine::Delay::create(duration + 1), engine::Call::create([this] { reset(); })}));
}

void NQProgressBar::reset() {
    const float start = hasProperty("startPercentage") ? static_cast<float>(getIntProperty("startPercentage")) : 100;
    setPercentage(start, kResetSeconds);
}
