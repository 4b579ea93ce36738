// The shared helpers of the stage states, and the kitchen's stages: the
// welcome, the bottle, its heart.
#include "core/log/qvLog.h"
#include "framework/widgets/NQProgressBar.h"
#include "screens/nodes/InfluenceSprite.h"
#include "screens/tutorial1/MoplinMibbiTutorialViewController.h"
#include "screens/tutorial1/TutorialCommon.h"
#include "screens/tutorial1/TutorialStates.h"

#include <engine/Director.h>
#include <engine/LabelBMFont.h>
#include <engine/MoveActions.h>
#include <engine/Node.h>

#include <cmath>

// ---- Shared helpers -------------------------------------------------------------------------------------

void TutorialStateBase::onExit() {
    // An override of onExit() has to call this one: a subscription left in place could run its
    // reaction, which may hold a pointer to this state, after the stage is over.
    ITutorialState::onExit();
    dropObservers();
}

// Rounds to the nearest tick. A division that lands at 2.9999 gives 3, where a plain cast would
// give 2.
int TutorialStateBase::ticksOf(double seconds) { return static_cast<int>(std::lround(seconds / kTickSeconds)); }

void TutorialStateBase::advance() {
    if (screen() != nullptr) screen()->moveToNextStage();
}

void TutorialStateBase::run(const std::string& timeline) {
    if (screen() != nullptr) screen()->runAnimation(timeline, nullptr, false);
}

// Looks at direct children only and takes the first match; a bar nested deeper counts as none.
NQProgressBar* TutorialStateBase::firstBar(engine::Node* node) {
    if (node == nullptr) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (auto* bar = dynamic_cast<NQProgressBar*>(child)) return bar;
    }
    return nullptr;
}

// A null parent is passed over silently, while a parent without a bar leaves a debug line, so a
// wrong layout can be traced.
void TutorialStateBase::moveBar(engine::Node* parent, float percent, float seconds) {
    if (NQProgressBar* bar = firstBar(parent)) {
        bar->setPercentage(percent, seconds);
    } else if (parent != nullptr) {
        qvLog(QvLogLevel::Debug, "QV", "tutorial: no progress bar under the node to move to %.0f", percent);
    }
}

void TutorialStateBase::setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

void TutorialStateBase::dim(engine::Node* node) { TutorialCommon::dimmNode(node, 0); }
void TutorialStateBase::undim(engine::Node* node) { TutorialCommon::undimmNode(node); }

float TutorialStateBase::windowHeight() { return engine::Director::instance().getWinSize().height; }

// Relative move along y: a share of 0.1 in a window 600 high adds 60 to the position, and the
// negated share brings the node back.
void TutorialStateBase::moveByWindowShare(engine::Node* node, float share, float seconds) {
    if (node != nullptr) node->runAction(engine::MoveBy::create(seconds, engine::Point(0, share * windowHeight())));
}

// The subscription is kept in m_observers and lasts until dropObservers(). The notification name
// has to stay spelled as its sender spells it, or the reaction never runs.
void TutorialStateBase::observeHeartArrival(std::function<void()> reaction) {
    m_observers.push_back(NQS::NotificationCenter::m_sharedInstance.observe(
        "xpInfluenceArived", this,
        [reaction = std::move(reaction)](const std::string&, const NQS::NotificationData&) { reaction(); }));
}

// ---- "wellcom" ----------------------------------------------------------------------------------------------

void TutorialStateWellcom::onEnter() {
    // The level bar and its label are shown again by TutorialStateFoodDone, the home button by
    // TutorialStateShowHome.
    MoplinMibbiTutorialViewController* s = screen();
    if (s == nullptr) return;
    for (engine::Node* node : {s->m_levelProgressParent, static_cast<engine::Node*>(s->m_levelLabel),
                               s->m_currencyParent, s->m_homeButton}) {
        setShown(node, false);
    }
}

// ---- "food" -------------------------------------------------------------------------------------------------

namespace {
constexpr double kBottleHintPeriod = 2.0;
constexpr double kHeldHintBack = 1.5; // the hint comes back 0.5 s after the last held tick
constexpr double kFedStageSeconds = 3.0;
constexpr int kBottleFades = 2;
} // namespace

void TutorialStateFood::onEnter() {
    if (screen() != nullptr) runFadeInOutAnimation(screen()->m_bottle, kBottleFades);
    m_waiting = true;
    // Starting half a second below zero brings the first hint at 1.5 s instead of the full 2 s.
    m_hintTime = -ticksOf(0.5);
    m_fedTime.reset();
    m_barSound = false;
}

void TutorialStateFood::onConsumeTool(const std::string&, int) {
    MoplinMibbiTutorialViewController* s = screen();
    m_waiting = false;
    stopAnimation("kitchenHelp", "KitchenHelpBottle");
    // A static flag that outlives the stage: it stays set until
    // TutorialStateCollectHearts::onTick() clears it, one second into its own stage.
    InfluenceSprite::m_ignoreTouch = true;
    if (s != nullptr && s->m_levelProgressParent != nullptr) {
        s->notify("TutorialNeedEnter");
        run("showBottleBlocker");
        moveBar(s->m_hungerNeedParent, kFull, kBarFillSeconds);
        m_barSound = true;
    }
    // Set even when there is no screen or no bar to fill, since the end of the stage is measured
    // from it.
    m_fedTime = getTicks();
}

void TutorialStateFood::onTick() {
    if (screen() == nullptr) return;
    if (screen()->flags().toolTouchInProgress) {
        stopAnimation("kitchenHelp", "KitchenHelpBottle");
        m_hintTime = getTicks() - ticksOf(kHeldHintBack);
        return;
    }
    if (m_waiting && isPast(m_hintTime, kBottleHintPeriod)) {
        m_hintTime = getTicks();
        run("KitchenHelpBottle");
    }
    if (m_barSound && isPast(m_fedTime, kBarSoundDelay)) {
        run("needBarSound");
        m_barSound = false;
    }
    if (isPast(m_fedTime, kFedStageSeconds)) {
        run("hungerFull");
        advance();
    }
}

// ---- "foodDone" ---------------------------------------------------------------------------------------------

namespace {
constexpr double kXpBarShowAfter = 1.5;
constexpr int kXpBarFlashes = 2;
} // namespace

void TutorialStateFoodDone::onEnter() {
    m_rewardCreated = false;
    m_advanced = false;
}

void TutorialStateFoodDone::onTick() {
    MoplinMibbiTutorialViewController* s = screen();
    if (s == nullptr) return;
    // The reward is made on the first tick, well ahead of the stage change at 1.5 s, and only
    // once.
    if (!m_rewardCreated) {
        dim(s->m_bottle);
        s->createInfluence();
        m_rewardCreated = true;
    }
    if (getTicks() > ticksOf(kXpBarShowAfter) && !m_advanced) {
        setShown(s->m_levelProgressParent, true);
        runFadeInOutAnimation(s->m_levelProgressParent, kXpBarFlashes);
        setShown(s->m_levelLabel, true);
        m_advanced = true;
        advance();
    }
}

// ---- "collectHeartsKitchen", "collectHeartsDressUp" -------------------------------------------------------

namespace {
constexpr float kXpBarSeconds = 0.925f;
constexpr double kTouchesBackAfter = 1.0;
} // namespace

void TutorialStateCollectHearts::onEnter() {
    m_collected = false;
    m_collectedTime.reset();
    // Entering again must not leave two subscriptions, which would handle one heart twice.
    dropObservers();
    observeHeartArrival([this] { onHeartArrived(); });
}

void TutorialStateCollectHearts::onHeartArrived() {
    if (screen() != nullptr) moveBar(screen()->m_levelProgressParent, m_target, kXpBarSeconds);
    m_collectedTime = getTicks();
    m_collected = true;
    // Only the first heart counts. The call comes last because it ends the subscription whose
    // callback is running.
    dropObservers();
}

void TutorialStateCollectHearts::onTick() {
    if (screen() == nullptr) return;
    screen()->undimmedInfluence(true);
    if (getTicks() > ticksOf(kTouchesBackAfter)) InfluenceSprite::m_ignoreTouch = false;
    // The stage is changed from the tick rather than from inside the notification callback.
    if (m_collected && isPast(m_collectedTime, 0)) advance();
}
