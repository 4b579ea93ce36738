/*
 * Shows a running level and feeds its timed events and touches to the controller. Once the scene
 * transition is over, the view sets up background, bars and timer, then starts play directly or
 * waits for the button of the start popup. From then on a ticking action drives the clock,
 * scheduled steps call the controller for arrivals and the level's end, and each payment flies to
 * the coin before the money bar grows and the goal is checked. The view retains its controller,
 * and leaving the scene has the controller clean up.
 */
#include "games/serving/GenericServingView.h"

#include "core/log/qvAssert.h"
#include "framework/helpers/NodeHelpers.h"
#include "games/serving/GenericServingCustomerView.h"
#include "games/serving/GenericServingModel.h"
#include "games/serving/GenericServingViewController.h"
#include "games/serving/QvBaseSprite.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"

#include <engine/AppearanceActions.h>
#include <engine/ColorLayer.h>
#include <engine/CompositeActions.h>
#include <engine/InstantActions.h>
#include <engine/LabelBMFont.h>
#include <engine/LabelTTF.h>
#include <engine/MoveActions.h>
#include <engine/ProgressFromTo.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>
#include <engine/Touch.h>
#include <engine/TransformActions.h>

#include <algorithm>
#include <cstdio>

namespace ServingGame {

namespace {

constexpr const char* kSounds = "miniGames/serving/sounds/";
constexpr const char* kBarImage = "miniGames/serving/images/UI/bar_full.png";
constexpr const char* kAlarmImage = "miniGames/serving/images/UI/timer_alarm.png";
constexpr const char* kCoinsParticles = "miniGames/serving/particles/hotDogSuccessCoins.plist";
// Marks the money flight so that updateMoney can stop an earlier flight without touching other
// actions of the label.
constexpr int kMoneyTag = 6503;

GenericServingModel* model() { return GenericServingModel::sharedModel(); }

// A node's bounding box is given in its parent's space, so the touch is converted there first; a
// node without a parent is compared with the touch location as it is. Null nodes count as not
// touched, which lets callers pass outlets that were never filled.
bool touches(engine::Node* node, engine::Touch* touch) {
    if (node == nullptr || touch == nullptr) return false;
    engine::Node* parent = node->getParent();
    const engine::Point at =
        parent != nullptr ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return node->boundingBox().containsPoint(at);
}

} // namespace

GenericServingView* GenericServingView::create() {
    return engine::createAutoreleased(new GenericServingView(), [](GenericServingView& view) { return view.init(); });
}

// The controller's pointer is cleared only if it still points here, as it may already have another
// view. This has to come before the controller is released, which may destroy it.
GenericServingView::~GenericServingView() {
    if (m_controller != nullptr && m_controller->getView() == this) m_controller->setView(nullptr);
    setViewController(nullptr);
}

// Each outlet ties a name in the layout to a member, so these names must match the layout's. They
// are only registered here; the members stay unfilled until the layout is read.
bool GenericServingView::init() {
    if (!engine::Layer::init()) return false;
    addOutlet("m_customerLocation0", &m_customerLocation0);
    addOutlet("m_customerLocation1", &m_customerLocation1);
    addOutlet("m_customerLocation2", &m_customerLocation2);
    addOutlet("m_customerLocation3", &m_customerLocation3);
    addOutlet("m_makerPlaceHolder", &m_makerPlaceHolder);
    addOutlet("m_progressBar", &m_progressBar);
    addOutlet("m_progressBarPlaceHolder", &m_progressBarPlaceHolder);
    addOutlet("m_timerPlaceHolder", &m_timerPlaceHolder);
    addOutlet("m_backgroundPlaceHolder", &m_backgroundPlaceHolder);
    addOutlet("m_currentLevel", &m_currentLevel);
    addOutlet("m_currentLevelFont", &m_currentLevelFont);
    addOutlet("m_debugWin", &m_debugWin);
    addOutlet("m_debugLoose", &m_debugLoose);
    addOutlet("m_debugLayer", &m_debugLayer);
    addOutlet("m_digitalTimer", &m_digitalTimer);
    addOutlet("m_timerFrame", &m_timerFrame);
    addOutlet("m_timerFill", &m_timerFill);
    addOutlet("m_startPopupPlaceHolder", &m_startPopupPlaceHolder);
    addOutlet("m_goButton", &m_goButton);
    addOutlet("m_levelLabelPopup", &m_levelLabelPopup);
    addOutlet("m_coin", &m_coin);
    addOutlet("m_money", &m_money);
    addOutlet("m_blockingView", &m_blockingView);
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setAccelerometerEnabled(false);
    return true;
}

// Listed are the nodes a level cannot do without. Optional ones, such as the debug nodes, the
// timer's frame and fill or the progress bar, are tested for null where they are used.
void GenericServingView::requireOutlets() const {
    for (const char* name :
         {"m_customerLocation0", "m_customerLocation1", "m_customerLocation2", "m_makerPlaceHolder",
          "m_progressBarPlaceHolder", "m_backgroundPlaceHolder", "m_currentLevel", "m_digitalTimer",
          "m_startPopupPlaceHolder", "m_goButton", "m_levelLabelPopup", "m_coin", "m_money", "m_blockingView"}) {
        if (outletNode(name) == nullptr) NQS::qv_assert(__FILE__, __LINE__, name);
    }
}

// The new controller is retained before the old one is released, so letting go of the old one
// cannot destroy the new. Null just drops the reference.
void GenericServingView::setViewController(GenericServingViewController* controller) {
    if (controller == m_controller) return;
    if (controller != nullptr) controller->retain();
    if (m_controller != nullptr) m_controller->release();
    m_controller = controller;
}

void GenericServingView::playSound(const char* name) const {
    // A sound file that cannot be found is passed over silently.
    const std::string path = NQS::CMService::lookForFile(std::string(kSounds) + name);
    if (!path.empty()) qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(path, 1, "-1");
}

// Entering -----------------------------------------------------------------------------

void GenericServingView::onEnter() { engine::Layer::onEnter(); }

// Setting up here, not in onEnter, keeps the clock from running during the transition. m_entered
// makes it happen once; without a controller the flag stays unset, so a later call can still do
// the work.
void GenericServingView::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (m_entered || m_controller == nullptr) return;
    m_entered = true;
    // Three places, as many as kPlaces allows at once. The fourth location outlet is not used as a
    // place.
    m_places = {m_customerLocation0, m_customerLocation1, m_customerLocation2};
    // Outside debug mode the layer goes away, and the button pointers are cleared with it so that
    // none outlives its node.
    if (!model()->getDebug()) {
        if (m_debugLayer != nullptr) m_debugLayer->removeFromParent(true);
        m_debugLayer = nullptr;
        m_debugWin = nullptr;
        m_debugLoose = nullptr;
    }
    const std::string level = std::to_string(m_controller->getLevel());
    if (m_currentLevel != nullptr) m_currentLevel->setString(level);
    if (m_currentLevelFont != nullptr) m_currentLevelFont->setString(level);

    const std::string background = NQS::CMService::lookForFile(model()->getBackgroundImage());
    // Without a background file the placeholder simply stays empty.
    if (engine::Sprite* sprite = background.empty() ? nullptr : engine::Sprite::create(background))
        m_backgroundPlaceHolder->addChild(sprite);

    // The layout's own bar only stands in for the one built below. If the bar image is not found,
    // m_moneyBar stays null and growBar skips the animation.
    if (m_progressBar != nullptr && m_progressBar->getParent() != nullptr) m_progressBar->removeFromParent(true);
    m_progressBar = nullptr;
    const std::string barImage = NQS::CMService::lookForFile(kBarImage);
    if (engine::Sprite* barSprite = barImage.empty() ? nullptr : engine::Sprite::create(barImage)) {
        m_moneyBar = engine::ProgressTimer::create(barSprite);
        m_moneyBar->setType(engine::ProgressTimerType::Bar);
        // A midpoint at x 0 with a change rate of 1 across and 0 up makes the bar grow from left
        // to right at full height.
        m_moneyBar->setMidpoint(engine::Point{0, 0});
        m_moneyBar->setBarChangeRate(engine::Point{1, 0});
        m_moneyBar->setAnchorPoint(engine::Point{0, 0});
        m_moneyBar->setPercentage(0);
        m_progressBarPlaceHolder->addChild(m_moneyBar);
    }
    if (m_timerFill != nullptr && m_timerFrame != nullptr) {
        // The timer draws the picture of the fill sprite in the same position, so the sprite
        // itself is hidden below; otherwise the full picture would show behind the shrinking one.
        // It starts at 100 and tick lowers it.
        m_timeBar = engine::ProgressTimer::create(m_timerFill);
        m_timeBar->setType(engine::ProgressTimerType::Radial);
        m_timeBar->setPosition(m_timerFill->getPosition());
        m_timeBar->setReverseDirection(true);
        m_timeBar->setPercentage(100);
        m_timerFrame->addChild(m_timeBar);
        m_timerFill->setVisible(false);
    }

    // The popup appears on level 1 even when the configuration turns it off for level completion,
    // but m_showStartPopup can suppress it altogether. While it is up nothing of the level runs:
    // startPlay is left to the touch on the button.
    if (m_showStartPopup && (model()->getShowDialogOnLevel() || m_controller->getLevel() == 1)) {
        m_levelLabelPopup->setString(level);
        m_startPopupPlaceHolder->setVisible(true);
        m_startPopupPlaceHolder->setScale(0);
        m_startPopupPlaceHolder->runAction(engine::ScaleTo::create(0.5f, 1));
        m_waitingForGo = true;
        return;
    }
    // With the popup, this notice is sent when the button is pressed instead.
    if (m_controller->getLevel() == 1) m_controller->notifyGameStart();
    startPlay();
}

// Both ways into a level meet here. The clock is set before the controller starts, so the
// remaining time is already that of the new level.
void GenericServingView::startPlay() {
    m_blockingView->setVisible(false);
    startLevelTimer();
    if (m_controller != nullptr) m_controller->startLevel();
}

void GenericServingView::onExit() {
    // The controller lets go of this view: nothing of the level runs on.
    if (m_controller != nullptr) m_controller->cleanUp();
    engine::Layer::onExit();
}

// Touches --------------------------------------------------------------------------------

bool GenericServingView::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    // Returning false leaves the touch to others; true is returned only when one of the buttons
    // took it.
    if (m_hostPaused || m_controller == nullptr) return false;
    if (model()->getDebug() && !m_controller->isLevelEnded()) {
        if (touches(m_debugLoose, touch)) {
            // The money is set before the end is reported: 0 for a loss here, exactly the goal for
            // a win below.
            m_controller->setMoney(0);
            m_controller->onLevelEnded();
            return true;
        }
        if (touches(m_debugWin, touch)) {
            m_controller->setMoney(model()->getMoneyGoal());
            m_controller->onLevelEnded();
            return true;
        }
    }
    if (m_waitingForGo && m_startPopupPlaceHolder != nullptr && m_goButton->getEnabled() &&
        m_goButton->isTouched(touch)) {
        // Cleared first, so a second tap during the closing animation cannot start the level
        // again.
        m_waitingForGo = false;
        m_controller->notifyGameStart();
        m_goButton->setEnabled(false);
        playSound("general_button1.mp3");
        m_startPopupPlaceHolder->runAction(
            engine::Sequence::create({engine::ScaleTo::create(0.5f, 0), engine::RemoveSelf::create(true)}));
        // The popup removes itself after half a second, so the pointer is dropped now. Play begins
        // while the popup is still shrinking.
        m_startPopupPlaceHolder = nullptr;
        startPlay();
        return true;
    }
    return false;
}

// Everything is decided when a touch begins, so its end and its cancelling need no work.
void GenericServingView::onTouchEnded(engine::Touch*, engine::TouchEvent*) {}
void GenericServingView::onTouchCancelled(engine::Touch*, engine::TouchEvent*) {}

// Timer -------------------------------------------------------------------------------

std::string GenericServingView::timeText(int seconds) {
    // Negative times show as zero. 75 seconds give "1:15", 605 give "10:05".
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

void GenericServingView::updateTimerLabel(int seconds) {
    if (m_digitalTimer != nullptr) m_digitalTimer->setString(timeText(seconds));
}

// The first tick comes after a full second, so the starting time stays visible for that long. An
// earlier ticking action is stopped by its tag, since two at once would make the clock run at
// double speed.
void GenericServingView::startLevelTimer() {
    m_remainingTime = model()->getLevelTime();
    updateTimerLabel(m_remainingTime);
    m_digitalTimer->stopActionByTag(kTimerTag);
    engine::Action* ticking = engine::RepeatForever::create(
        engine::Sequence::create({engine::Delay::create(1), engine::Call::create([this] { tick(); })}));
    ticking->setTag(kTimerTag);
    m_digitalTimer->runAction(ticking);
}

void GenericServingView::tick() {
    --m_remainingTime;
    updateTimerLabel(m_remainingTime);
    const int total = model()->getLevelTime();
    // 100.0 keeps the division fractional: 50 of 60 seconds left give 83.3 per cent. A level time
    // of zero is kept out of the division.
    if (m_timeBar != nullptr && total > 0)
        m_timeBar->setPercentage(static_cast<float>(m_remainingTime * 100.0 / total));
    // The clock sound comes with every tick from kLastSeconds down, zero included, while the alarm
    // picture and the red digits below are set just once, at the exact second.
    if (m_remainingTime <= kLastSeconds) playSound("clock_1_sec.mp3");
    if (m_remainingTime == kLastSeconds) {
        if (m_timerFrame != nullptr) GenericServingCustomerView::setImage(m_timerFrame, kAlarmImage);
        m_digitalTimer->setColor(engine::Color3B{255, 0, 0});
    }
    // Reaching zero only stops the ticking. The level's end is a step of its own, see
    // scheduleLevelEnd.
    if (m_remainingTime <= 0) m_digitalTimer->stopActionByTag(kTimerTag);
}

// Only the ticking and the shown text change; m_remainingTime keeps its last value.
void GenericServingView::stopLevelTimer() {
    if (m_digitalTimer == nullptr) return;
    m_digitalTimer->stopActionByTag(kTimerTag);
    m_digitalTimer->setString("0:00");
}

// Steps of the controller ----------------------------------------------------------------

void GenericServingView::scheduleArrival(float delay) {
    // Scheduled under a key, so the step can be cancelled or asked about later. The controller is
    // tested when the step fires, because it may have been let go during the delay.
    scheduleOnce(
        kArrivalStep,
        [this](float) {
            if (m_controller != nullptr) m_controller->createNewCustomer();
        },
        delay);
}

void GenericServingView::scheduleArrivalNow() {
    // Runs from the scheduler and not inside the caller. It has its own key, apart from the
    // delayed arrival's, and unscheduleArrival names only the latter.
    scheduleOnce(
        kArrivalNowStep,
        [this](float) {
            if (m_controller != nullptr) m_controller->createNewCustomerNow();
        },
        0);
}

void GenericServingView::unscheduleArrival() { unschedule(kArrivalStep); }

bool GenericServingView::isArrivalScheduled() const { return isScheduled(kArrivalStep); }

void GenericServingView::scheduleLevelEnd(float delay) {
    // Ends the level through the same controller call as a reached goal; unscheduleLevelEnd
    // withdraws it while it is pending.
    scheduleOnce(
        kLevelEndStep,
        [this](float) {
            if (m_controller != nullptr) m_controller->onLevelEnded();
        },
        delay);
}

void GenericServingView::unscheduleLevelEnd() { unschedule(kLevelEndStep); }

// Money --------------------------------------------------------------------------------

void GenericServingView::updateMoney(int money) {
    // Stored at once but drawn only when the flight lands. If another payment comes first, its
    // flight replaces this one and growBar goes straight to the newer sum, so no money is lost
    // from the bar. With a goal of 200, 50 shown, and 80 then 110 reported in quick succession,
    // the bar grows once, from 25 to 55 per cent.
    m_moneyToShow = money;
    engine::Node* parent = m_money->getParent();
    // m_moneyFromPosition is a world position, while the label is placed in its parent's space.
    const engine::Point start =
        parent != nullptr ? parent->convertToNodeSpace(m_moneyFromPosition) : m_moneyFromPosition;
    engine::Node* coin = m_coin;
    engine::Point target = coin->getPosition();
    // The coin may have another parent than the label, so its position goes through world space
    // into the space in which MoveTo moves the label.
    if (coin->getParent() != nullptr && parent != nullptr)
        target = parent->convertToNodeSpace(coin->getParent()->convertToWorldSpace(coin->getPosition()));
    m_money->stopActionByTag(kMoneyTag);
    m_money->setPosition(start);
    m_money->setVisible(true);
    // Set by hand because a flight stopped halfway may have left the label partly visible.
    m_money->setOpacity(0);
    // The label fades in for 0.5 seconds and flies for 0.3, so the particles and the bar start 0.8
    // seconds after the payment. It then fades and is hidden until the next one.
    engine::Action* flight = engine::Sequence::create(
        {engine::FadeIn::create(0.5f), engine::MoveTo::create(0.3f, target),
         engine::Call::create([coin] { addParticles(kCoinsParticles, coin, engine::Point{}); }),
         engine::Call::create([this] { growBar(); }), engine::FadeOut::create(0.3f), engine::Hide::create()});
    flight->setTag(kMoneyTag);
    m_money->runAction(flight);
}

void GenericServingView::growBar() {
    playSound("fill_up_bar.mp3");
    const int goal = model()->getMoneyGoal();
    // Capped at 100, since money may exceed the goal: 250 of 200 still gives a full bar. The goal
    // must not be zero, which GenericServingModel::unplayable refuses.
    const auto percent = [goal](int money) {
        return static_cast<float>(std::min(100.0, static_cast<double>(money) * 100.0 / goal));
    };
    const float from = percent(m_shownMoney);
    const float to = percent(m_moneyToShow);
    // Updated before the animation ends, so the next growth begins where this one is heading.
    m_shownMoney = m_moneyToShow;
    // Asks the controller for its current money, not the sum shown. Running it after the animation
    // lets the player see the bar fill up before the level ends; without a bar it runs at once.
    const auto checkGoal = [this] {
        if (m_controller != nullptr && m_controller->getMoney() >= model()->getMoneyGoal())
            m_controller->onLevelEnded();
    };
    if (m_moneyBar == nullptr) {
        checkGoal();
        return;
    }
    // A new growth cuts off an unfinished one together with its goal check. That is harmless
    // because the new sequence ends with a check of its own.
    m_moneyBar->stopAllActions();
    m_moneyBar->runAction(
        engine::Sequence::create({engine::ProgressFromTo::create(0.5f, from, to), engine::Call::create(checkGoal)}));
}

} // namespace ServingGame
