/*
 * Draws the contest and turns touches into calls to the controller, which counts the finished
 * items, while images, sounds and times come largely from the shared model. A level starts with
 * startLevel resetting images and bars; the start button then runs the count-down, and
 * startPlaying hands over to the controller. m_gameState gates the input: touches and the start
 * button are tested against it before they act. Timed steps are scheduled under string keys, so a
 * step can be cancelled by its key, and onExit cancels them all. Images and sounds whose file is
 * not found are skipped.
 */
#include "games/eating/EatingContestView.h"

#include "core/log/qvAssert.h"
#include "framework/helpers/NodeHelpers.h"
#include "games/eating/EatingContestModel.h"
#include "games/eating/EatingContestViewController.h"
#include "games/serving/QvBaseSprite.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"

#include <engine/AppearanceActions.h>
#include <engine/ColorLayer.h>
#include <engine/CompositeActions.h>
#include <engine/InstantActions.h>
#include <engine/LabelBMFont.h>
#include <engine/LabelTTF.h>
#include <engine/MenuItem.h>
#include <engine/MoveActions.h>
#include <engine/ParticleSystem.h>
#include <engine/ProgressFromTo.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>
#include <engine/Touch.h>
#include <engine/TransformActions.h>

#include <cmath>
#include <cstdlib>

namespace EatingContestGame {

namespace {

constexpr const char* kSounds = "miniGames/eating/sounds/";
constexpr const char* kTimerImage = "miniGames/eating/images/UI/timer.png";
constexpr const char* kTickStep = "eatingTimerTick";
constexpr const char* kBlinkStep = "eatingBlink";
constexpr const char* kEyesOpenStep = "eatingEyesOpen";
constexpr const char* kCountDownKey = "eatingCountDown";
constexpr const char* kCountDownBegin = "eatingCountDownBegin";
constexpr const char* kTutorialShown = "eatingTutorialShown";
constexpr const char* kBiteParticlesStep = "eatingBiteParticles";
// Tags that let the chewing or the dial's fade be stopped while the node's other actions run on.
constexpr int kMouthTag = 6401;
constexpr int kTimerFadeTag = 6402;
constexpr std::uint8_t kDimmedOpacity = 130;
constexpr int kLastSeconds = 10;

EatingContestModel* model() { return EatingContestModel::sharedModel(); }

std::string sound(const char* name) { return std::string(kSounds) + name; }

// point, from node's parent's space into target's parent's space.
engine::Point positionIn(engine::Node* node, engine::Node* target) {
    // The nodes of the screen can hang under different parents, so a position goes through world
    // space before it is used elsewhere. With unscaled parents at x 100 and x 50, a node at x 10
    // is at 110 in the world and at 60 for the target. A node without a parent is taken to be in
    // world space already.
    engine::Node* from = node->getParent();
    engine::Node* to = target->getParent();
    const engine::Point world = from != nullptr ? from->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return to != nullptr ? to->convertToNodeSpace(world) : world;
}

} // namespace

EatingContestView* EatingContestView::create() {
    return engine::createAutoreleased(new EatingContestView(), [](EatingContestView& view) { return view.init(); });
}

EatingContestView::~EatingContestView() { setViewController(nullptr); }

bool EatingContestView::init() {
    if (!engine::Layer::init()) return false;
    addOutlet("m_playerEmptyPlate", &m_playerEmptyPlate);
    addOutlet("m_opponentStack", &m_opponentStack);
    addOutlet("m_playerStack", &m_playerStack);
    addOutlet("m_stacksStartingPoint", &m_stacksStartingPoint);
    addOutlet("m_opponent", &m_opponent);
    addOutlet("m_opponentItemPlaceHolder", &m_opponentItemPlaceHolder);
    addOutlet("m_opponentHoldingItemPlaceHolder", &m_opponentHoldingItemPlaceHolder);
    addOutlet("m_opponentHoldingItemPlaceHolder_2", &m_opponentHoldingItemPlaceHolder2);
    addOutlet("m_opponentEatingItemPlaceHolder", &m_opponentEatingItemPlaceHolder);
    addOutlet("m_levelLabel", &m_levelLabel);
    addOutlet("m_digitalTimer", &m_digitalTimer);
    addOutlet("m_timerFrame", &m_timerFrame);
    addOutlet("m_timerFill", &m_timerFill);
    addOutlet("m_startPopup", &m_startPopup);
    addOutlet("m_levelIndexPopup", &m_levelIndexPopup);
    addOutlet("m_countToStart", &m_countToStart);
    addOutlet("m_blockingView", &m_blockingView);
    addOutlet("m_tutorialText", &m_tutorialText);
    addOutlet("m_tutorialHand", &m_tutorialHand);
    addOutlet("m_opponentHand", &m_opponentHand);
    addOutlet("m_opponentEyes", &m_opponentEyes);
    addOutlet("m_opponentMouth", &m_opponentMouth);
    addOutlet("m_biteParticles", &m_biteParticles);
    addOutlet("m_tapToEatText", &m_tapToEatText);
    addOutlet("m_progressBarIconOpponent", &m_progressBarIconOpponent);
    addOutlet("m_progressBarIconPlayer", &m_progressBarIconPlayer);
    addOutlet("m_progressBarPlayerEmpty", &m_progressBarPlayerEmpty);
    addOutlet("m_progressBarOpponentEmpty", &m_progressBarOpponentEmpty);
    addOutlet("m_startPointProgressBarPlayer", &m_startPointProgressBarPlayer);
    addOutlet("m_endPointProgressBarPlayer", &m_endPointProgressBarPlayer);
    addOutlet("m_startPointProgressBarOpponent", &m_startPointProgressBarOpponent);
    addOutlet("m_endPointProgressBarOpponent", &m_endPointProgressBarOpponent);
    addOutlet("m_bezierControl1", &m_bezierControl1);
    addOutlet("m_progressBarParticlesHolder", &m_progressBarParticlesHolder);
    addOutlet("m_tutorialBackground", &m_tutorialBackground);
    addMenuHandler("buttonPressedGo", &EatingContestView::buttonPressedGo);
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(true);
    setAccelerometerEnabled(false);
    return true;
}

// To be called once the outlets are filled and before the view is used: methods such as onEnter
// and startLevel use them without a null test. The names repeat those bound in init, so a new
// outlet belongs in both lists.
void EatingContestView::requireOutlets() const {
    for (const char* name : {"m_playerEmptyPlate",
                             "m_opponentStack",
                             "m_playerStack",
                             "m_stacksStartingPoint",
                             "m_opponent",
                             "m_opponentItemPlaceHolder",
                             "m_opponentHoldingItemPlaceHolder",
                             "m_opponentHoldingItemPlaceHolder_2",
                             "m_opponentEatingItemPlaceHolder",
                             "m_levelLabel",
                             "m_digitalTimer",
                             "m_timerFrame",
                             "m_timerFill",
                             "m_startPopup",
                             "m_levelIndexPopup",
                             "m_countToStart",
                             "m_blockingView",
                             "m_tutorialText",
                             "m_tutorialHand",
                             "m_opponentHand",
                             "m_opponentEyes",
                             "m_opponentMouth",
                             "m_biteParticles",
                             "m_tapToEatText",
                             "m_progressBarIconOpponent",
                             "m_progressBarIconPlayer",
                             "m_progressBarPlayerEmpty",
                             "m_progressBarOpponentEmpty",
                             "m_startPointProgressBarPlayer",
                             "m_endPointProgressBarPlayer",
                             "m_startPointProgressBarOpponent",
                             "m_endPointProgressBarOpponent",
                             "m_bezierControl1",
                             "m_progressBarParticlesHolder",
                             "m_tutorialBackground"}) {
        if (outletNode(name) == nullptr) NQS::qv_assert(__FILE__, __LINE__, name);
    }
}

void EatingContestView::setViewController(EatingContestViewController* controller) {
    if (controller == m_controller) return;
    // The new controller is retained and stored before the old one is let go, so a call back into
    // the view during setView or release meets the new one. The old controller loses its view just
    // when that view is this one; it may have moved to another.
    if (controller != nullptr) controller->retain();
    EatingContestViewController* old = m_controller;
    m_controller = controller;
    if (old != nullptr) {
        if (old->getView() == this) old->setView(nullptr);
        old->release();
    }
}

// Stage ----------------------------------------------------------------------------------

void EatingContestView::onEnter() {
    engine::Layer::onEnter();
    const std::string music = NQS::CMService::lookForFile(sound("eating_contest_music.mp3"));
    if (!music.empty()) qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playBackgroundMusic(music, true, 0);
    m_tutorialText->setVisible(false);
    // Kept so that tick can take the label back from red.
    m_timerColour = m_digitalTimer->getColor();
}

void EatingContestView::onExit() {
    // The scheduled steps capture this view, so they are cancelled before the controller is told
    // that it leaves the stage.
    unscheduleAllSelectors();
    if (m_controller != nullptr) m_controller->viewExit();
    engine::Layer::onExit();
}

// Level display -------------------------------------------------------------------------

void EatingContestView::startLevel(int index, bool animate) {
    // loadLevelData must have run for this level, as the images below are read from the model. An
    // item the player still held is dropped here; levelFinished removes the opponent's. index
    // counts from 0, so index 0 is shown as 1.
    destroyItem();
    m_levelLabel->setString(std::to_string(index + 1));
    m_levelIndexPopup->setString(std::to_string(index + 1));
    setUpBars();
    setImage(m_opponent, model()->getOpponentImageBody());
    setImage(m_opponentHand, model()->getOpponentHandNormal());
    setImage(m_opponentEyes, model()->getOpponentEyesOpen());
    setImage(m_opponentMouth, model()->getOpponentMouthNormal());
    schedule(
        kBlinkStep, [this](float) { blink(); }, 0.6f);
    if (animate) {
        for (engine::Sprite* stack : {static_cast<engine::Sprite*>(m_playerStack), m_opponentStack}) {
            // The designed place is saved first; the stack then jumps to the starting point's
            // height, keeps its own x and slides back in 0.8 seconds.
            const engine::Point home = stack->getPosition();
            stack->setPosition(engine::Point{home.x, positionIn(m_stacksStartingPoint, stack).y});
            stack->runAction(engine::MoveTo::create(0.8f, home));
        }
    }
}

// Builds the dial and both bars anew for each level. m_horizontal has to be settled before
// makeBar, which reads it to choose the direction of growth, and the percentages go back to 0
// together with the new bars.
void EatingContestView::setUpBars() {
    if (m_timerDial != nullptr) m_timerDial->removeFromParent(true);
    m_timerDial = nullptr;
    // m_timerFill serves as a pattern: its texture and rectangle are copied to a new sprite for
    // the dial, and the pattern itself is hidden.
    if (engine::Sprite* fill = engine::Sprite::createWithTexture(m_timerFill->getTexture())) {
        fill->setTextureRect(m_timerFill->getTextureRect());
        m_timerDial = engine::ProgressTimer::create(fill);
    }
    if (m_timerDial != nullptr) {
        m_timerDial->setType(engine::ProgressTimerType::Radial);
        m_timerDial->setReverseDirection(true);
        // Anchor and position are copied unconverted, which is right as long as the pattern, too,
        // is a child of m_timerFrame.
        m_timerDial->setAnchorPoint(m_timerFill->getAnchorPoint());
        m_timerDial->setPosition(m_timerFill->getPosition());
        m_timerFrame->addChild(m_timerDial, m_timerFill->getZOrder());
    }
    m_timerFill->setVisible(false);

    const engine::Point start = m_startPointProgressBarPlayer->getPosition();
    const engine::Point end = m_endPointProgressBarPlayer->getPosition();
    m_barsValid = true;
    // The player's two points settle the direction for both bars. A difference in x wins: points
    // at (0, 0) and (200, 30) make a horizontal bar, and the icon's y then stays that of the
    // start.
    if (start.x != end.x) {
        m_horizontal = true;
    } else if (start.y != end.y) {
        m_horizontal = false;
    } else {
        // Two equal points give no direction; updateProgressBar then stores percentages without
        // moving anything.
        m_barsValid = false;
        NQS::qv_alert_user("CCB Error", "EatingContest ccb - EndPointProgressBarPlayer position must be at the same X "
                                        "or Y axis as StartPointProgressBarPlayer");
    }
    m_progressBarIconPlayer->setPosition(positionIn(m_startPointProgressBarPlayer, m_progressBarIconPlayer));
    m_progressBarIconOpponent->setPosition(positionIn(m_startPointProgressBarOpponent, m_progressBarIconOpponent));
    setImage(m_progressBarIconOpponent, model()->getProgressBarOpponentIcon());
    if (m_playerBar != nullptr) m_playerBar->removeFromParent(true);
    if (m_opponentBar != nullptr) m_opponentBar->removeFromParent(true);
    m_playerBar = makeBar(model()->getProgressBarPlayer(), m_progressBarPlayerEmpty);
    m_opponentBar = makeBar(model()->getProgressBarOpponent(), m_progressBarOpponentEmpty);
    m_playerPercentage = m_playerShownPercentage = m_opponentPercentage = 0;
}

// Null when the image is not found or no timer is made from it, so users of the bars test for
// null. The holder keeps the bar as its child until setUpBars removes it.
engine::ProgressTimer* EatingContestView::makeBar(const std::string& image, engine::Sprite* holder) {
    const std::string path = NQS::CMService::lookForFile(image);
    engine::Sprite* sprite = path.empty() ? nullptr : engine::Sprite::create(path);
    engine::ProgressTimer* bar = sprite != nullptr ? engine::ProgressTimer::create(sprite) : nullptr;
    if (bar == nullptr) return nullptr;
    bar->setType(engine::ProgressTimerType::Bar);
    bar->setMidpoint(m_horizontal ? engine::Point{0, 0.5f} : engine::Point{0.5f, 0});
    bar->setBarChangeRate(m_horizontal ? engine::Point{1, 0} : engine::Point{0, 1});
    bar->setPercentage(0);
    bar->setAnchorPoint(engine::Point{0, 0});
    bar->setPosition(engine::Point{0, 0});
    holder->addChild(bar);
    return bar;
}

engine::Point EatingContestView::barTarget(float percentage, engine::Node* start, engine::Node* end,
                                           engine::Node* icon) const {
    // Both ends are taken into the space of the icon's parent, since the icon is what moves. From
    // x 100 to x 300, 25 percent gives 100 + 0.25 * 200 = 150; the other coordinate stays that of
    // the start.
    const engine::Point from = positionIn(start, icon);
    const engine::Point to = positionIn(end, icon);
    engine::Point target = from;
    if (m_horizontal) {
        target.x = from.x + percentage / 100 * (to.x - from.x);
    } else {
        target.y = from.y + percentage / 100 * (to.y - from.y);
    }
    return target;
}

void EatingContestView::updateProgressBar(PlayerType who) {
    if (m_controller == nullptr) return;
    const float items = static_cast<float>(who == kPlayer ? m_controller->getFinishedItemsPlayer()
                                                          : m_controller->getFinishedItemsOpponent());
    // 3 finished items of 10 give 30 percent. unplayable refuses a maximum below 1, so the divisor
    // is not zero in a level that passed it.
    const float p = items / static_cast<float>(model()->getProgressBarMaxItems()) * 100;
    if (who == kPlayer) {
        // Two values are kept for the player: the percentage reached and the one the bar shows.
        // With 12 items of 10 the first becomes 120, while bar, icon and sound stay still and the
        // second keeps the last value drawn, from which the next animation would start.
        m_playerPercentage = p;
        if (!m_barsValid || p > 100) return; // the icon never passes the bar's end
        m_progressBarIconPlayer->runAction(engine::MoveTo::create(
            0.5f, barTarget(p, m_startPointProgressBarPlayer, m_endPointProgressBarPlayer, m_progressBarIconPlayer)));
        if (m_playerBar != nullptr)
            m_playerBar->runAction(engine::ProgressFromTo::create(0.5f, m_playerShownPercentage, p));
        playSound(sound("fill_up_bar.mp3"));
        m_playerShownPercentage = p;
    } else {
        const float previous = m_opponentPercentage;
        m_opponentPercentage = p;
        if (!m_barsValid) return;
        m_progressBarIconOpponent->runAction(
            engine::MoveTo::create(0.5f, barTarget(p, m_startPointProgressBarOpponent, m_endPointProgressBarOpponent,
                                                   m_progressBarIconOpponent)));
        if (m_opponentBar != nullptr) m_opponentBar->runAction(engine::ProgressFromTo::create(0.5f, previous, p));
    }
}

// Timer --------------------------------------------------------------------------------------

std::string EatingContestView::timeText(int seconds) {
    // 75 gives "1:15" and 65 gives "1:05": seconds below ten get a leading zero, minutes do not.
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void EatingContestView::updateTime(int seconds) {
    m_secondsLeft = seconds;
    setImage(m_timerFrame, kTimerImage);
    m_digitalTimer->setString(timeText(seconds));
}

// Arms one tick, and each tick arms the next, so the clock stops by itself once tick returns early
// at zero.
void EatingContestView::startTheTimer() {
    scheduleOnce(
        kTickStep, [this](float) { tick(); }, 1);
}

void EatingContestView::tick() {
    --m_secondsLeft;
    m_digitalTimer->setString(timeText(m_secondsLeft));
    if (m_secondsLeft <= kLastSeconds) {
        setImage(m_timerFrame, kTimerImage);
        const bool ahead = m_controller != nullptr &&
                           m_controller->getFinishedItemsPlayer() > m_controller->getFinishedItemsOpponent();
        // In the last ten seconds the label turns red and the clock ticks aloud unless the player
        // is ahead; a tie counts as not ahead. The lead is looked at each second, so the colour
        // can change back.
        if (ahead) {
            m_digitalTimer->setColor(m_timerColour);
        } else {
            playSound(sound("clock_1_sec.mp3"));
            m_digitalTimer->setColor(engine::Color3B{255, 0, 0});
        }
    }
    if (m_secondsLeft <= 0) return;
    startTheTimer();
    if (m_timerDial == nullptr) return;
    // 45 of 60 seconds left give 75. A falling dial sweeps there in 0.9 seconds, done before the
    // next tick. A dial at or below the target, such as one not filled yet, is set at once and
    // faded in.
    const float target = static_cast<float>(m_secondsLeft) * 100 / static_cast<float>(model()->getTimeForLevel());
    if (target < m_timerDial->getPercentage()) {
        m_timerDial->runAction(engine::ProgressFromTo::create(0.9f, m_timerDial->getPercentage(), target));
    } else {
        m_timerDial->setPercentage(target);
        // A fade still running would also change the opacity, so it is stopped before the new one
        // starts.
        m_timerDial->stopActionByTag(kTimerFadeTag);
        m_timerDial->setOpacity(0);
        engine::Action* fade = engine::FadeIn::create(0.5f);
        fade->setTag(kTimerFadeTag);
        m_timerDial->runAction(fade);
    }
}

// Tutorial and count-down -----------------------------------------------------------------

void EatingContestView::showTutorial() {
    m_tutorialText->setVisible(true);
    m_tutorialText->setScale(0);
    m_tutorialText->runAction(engine::ScaleTo::create(1, 1));
    m_tutorialBackground->setVisible(true);
    m_tutorialBackground->runAction(engine::FadeTo::create(1, kDimmedOpacity));
    playSound(sound("pop_up.mp3"));
    // The state changes when the one-second opening is over; until then onTouchBegan does not take
    // a touch as the pop-up's dismissal.
    scheduleOnce(
        kTutorialShown, [this](float) { m_gameState = kTutorialPopup; }, 1);
}

void EatingContestView::showHelp() {
    m_tutorialText->runAction(engine::ScaleTo::create(0.5f, 0));
    m_tutorialBackground->runAction(engine::FadeTo::create(0.5f, 0));
    if (m_tutorialHand->getParent() != nullptr) m_tutorialHand->getParent()->reorderChild(m_tutorialHand, kHandZOrder);
    m_tutorialHand->setVisible(true);
    m_tutorialHand->stopAllActions();
    m_tutorialHand->runAction(engine::MoveTo::create(0.7f, positionIn(m_playerStack, m_tutorialHand)));
    m_tutorialHand->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(0.7f), engine::FadeOut::create(0.7f)})));
    m_blockingView->setVisible(false);
    m_gameState = kTutorialHelp;
}

void EatingContestView::startHandLoop() {
    m_tutorialHand->stopAllActions();
    m_tutorialHand->setOpacity(255);
    // One round shows the hand, waits, drags it from stack to plate and fades it out; Place then
    // puts the unseen hand back at the stack for the next round.
    m_tutorialHand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeIn::create(0.5f), engine::Delay::create(0.3f),
         engine::MoveTo::create(0.7f, positionIn(m_playerEmptyPlate, m_tutorialHand)), engine::FadeOut::create(0.5f),
         engine::Place::create(positionIn(m_playerStack, m_tutorialHand))})));
}

void EatingContestView::startTapToEatHint() {
    m_tutorialHand->stopAllActions();
    m_tutorialHand->runAction(engine::MoveTo::create(0.25f, positionIn(m_playerEmptyPlate, m_tutorialHand)));
    m_tapToEatText->setVisible(true);
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_tutorialHand), static_cast<engine::Node*>(m_tapToEatText)}) {
        node->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::Delay::create(0.2f), engine::FadeIn::create(0.5f), engine::FadeOut::create(0.5f)})));
    }
}

void EatingContestView::hideTutorialHints() {
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_tutorialHand), static_cast<engine::Node*>(m_tapToEatText)}) {
        node->stopAllActions();
        node->setVisible(false);
    }
}

void EatingContestView::buttonPressedGo(engine::Object* sender) {
    // Once counting down, playing or over, the start button starts nothing.
    if (m_gameState >= kCountingDown) return;
    // The button is disabled and, below, the state moves to kCountingDown, so a second press has
    // no effect. A sender that is not a menu item is simply left as it is.
    if (auto* item = dynamic_cast<engine::MenuItem*>(sender)) item->setEnabled(false);
    m_blockingView->setVisible(false);
    playSound(sound("general_button1.mp3"));
    m_startPopup->runAction(engine::ScaleTo::create(0.5f, 0));
    m_gameState = kCountingDown;
    scheduleOnce(
        kCountDownBegin,
        [this](float) {
            m_countToStart->setVisible(true);
            schedule(
                kCountDownKey, [this](float) { countDownStep(); }, kCountDownStep);
        },
        kCountDownStep);
}

void EatingContestView::countDownStep() {
    --m_countDown;
    // Setting the state on each step also overrides a kTutorialShown step that fired in between.
    m_gameState = kCountingDown;
    static const char* const kImages[] = {"miniGames/eating/images/startlevelpopup/countToStart1.png",
                                          "miniGames/eating/images/startlevelpopup/countToStart2.png",
                                          "miniGames/eating/images/startlevelpopup/countToStart3.png"};
    static const char* const kCounts[] = {"countdown_1.mp3", "countdown_2.mp3", "countdown_3.mp3"};
    // Images and sounds for 1 to 3 sit in slots 0 to 2. When the count has dropped to 3, slot 2 is
    // used; a count above 3 passes without a sign, and at 0 play begins.
    if (m_countDown >= 1 && m_countDown <= 3) {
        setImage(m_countToStart, kImages[m_countDown - 1]);
        playSound(sound(kCounts[m_countDown - 1]));
    } else if (m_countDown <= 0) {
        // The step repeats, so it is cancelled first; otherwise startPlaying would run again at
        // the next one.
        unschedule(kCountDownKey);
        startPlaying();
    }
}

void EatingContestView::startPlaying() {
    m_countToStart->setVisible(false);
    if (m_gameState == kTutorialHelp || m_gameState == kTutorialTap) hideTutorialHints();
    // Set before the controller starts the level, so calls it makes back into the view meet the
    // playing state.
    m_gameState = kPlaying;
    if (m_controller != nullptr) m_controller->startLevel();
}

// Touches --------------------------------------------------------------------------------------

bool EatingContestView::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (m_paused || m_controller == nullptr) return false;
    if (m_gameState == kTutorialPopup) {
        m_controller->notifyGameStart();
        showHelp();
        playSound(sound("general_button1.mp3"));
        return true;
    }
    if (m_gameState != kTutorialHelp && m_gameState != kTutorialTap && m_gameState != kPlaying) return false;
    // One item at a time: the stack gives a new one when none is held, placed or flying back. The
    // result is true if an item was really made, which fails when its image is not found.
    if (m_playerItem == nullptr && m_playerStack->isTouched(touch)) {
        createNewItem(kPlayer);
        return m_playerItem != nullptr;
    }
    // A touch counts as a bite when it hits an item that overlaps the plate. In the tutorial it
    // also ends the hints.
    if (m_playerItem != nullptr && m_playerItem->isTouched(touch) &&
        m_playerItem->isTouchingObject(m_playerEmptyPlate)) {
        m_controller->handleItemOnPlateTouched();
        if (m_gameState == kTutorialTap) {
            hideTutorialHints();
            return true;
        }
    }
    return false;
}

void EatingContestView::onTouchMoved(engine::Touch* touch, engine::TouchEvent*) {
    // m_placed holds an item still once it has been dropped on the plate, so that tapping with a
    // moving finger does not drag it off.
    if (m_paused || m_playerItem == nullptr || m_placed) return;
    // The item's parent can be the stack's or, in the tutorial, the hand's, so the touch is
    // converted for whichever it is.
    engine::Node* parent = m_playerItem->getParent();
    m_playerItem->setPosition(parent != nullptr ? parent->convertToNodeSpace(touch->getLocation())
                                                : touch->getLocation());
}

void EatingContestView::onTouchEnded(engine::Touch*, engine::TouchEvent*) {
    if (!m_paused) dropItem();
}

void EatingContestView::onTouchCancelled(engine::Touch*, engine::TouchEvent*) {
    // A cancelled touch drops the item as a lifted finger does; otherwise it would hang where the
    // drag ended.
    if (!m_paused) dropItem();
}

void EatingContestView::dropItem() {
    ServingGame::QvBaseSprite* item = m_playerItem;
    // A disabled item is already on its way back, and a second drop must not start that again.
    if (item == nullptr || !item->getEnabled()) return;
    if (item->isTouchingObject(m_playerEmptyPlate)) {
        item->runAction(engine::MoveTo::create(0.2f, positionIn(m_playerEmptyPlate, item)));
        m_placed = true;
        if (m_gameState == kTutorialHelp) {
            m_tutorialHand->stopAllActions();
            m_gameState = kTutorialTap;
            startTapToEatHint();
        }
        return;
    }
    item->setEnabled(false);
    // m_playerItem stays set during the return, which keeps the stack from giving another item.
    // The pointer is cleared before the removal that may destroy the sprite, and just when it
    // still names this item.
    item->runAction(engine::Sequence::create({item->getGoToAction(), engine::Call::create([this, item] {
                                                  if (m_playerItem == item) m_playerItem = nullptr;
                                                  item->removeFromParent(true);
                                              })}));
}

// Items -------------------------------------------------------------------------------------

void EatingContestView::createNewItem(PlayerType who) {
    if (m_controller == nullptr) return;
    const std::string path = NQS::CMService::lookForFile(m_controller->getNextItemImage(who, 0));
    if (who == kPlayer) {
        ServingGame::QvBaseSprite* item = path.empty() ? nullptr : ServingGame::QvBaseSprite::create(path);
        if (item == nullptr) return;
        m_playerStack->getParent()->addChild(item);
        item->setPosition(m_playerStack->getPosition());
        if (m_gameState == kTutorialHelp || m_gameState == kTutorialTap) {
            startHandLoop();
            // The extra reference keeps the item alive between leaving the old parent and joining
            // the new one, where it becomes a sibling of the tutorial hand.
            item->retain();
            item->removeFromParent(false);
            item->setPosition(positionIn(m_playerStack, m_tutorialHand));
            m_tutorialHand->getParent()->addChild(item, -1);
            item->release();
        }
        // Taken after the change of parent, since the coordinates belong to the new one.
        item->setBasePosition(item->getPosition());
        m_playerItem = item;
        m_placed = false;
        playSound(sound("pick_up_hotdog.mp3"));
        return;
    }
    // Clears the old item first, so if the new image is not found m_opponentItem is null rather
    // than stale.
    destroyItemOpponent();
    engine::Sprite* item = path.empty() ? nullptr : engine::Sprite::create(path);
    if (item == nullptr) return;
    m_opponentStack->getParent()->addChild(item);
    item->setPosition(m_opponentStack->getPosition());
    // Needs the item to have its parent already. The curve is relative: a delta of (200, 40) gives
    // control points (50, 60) and (150, 80) and ends at (200, 40), so the item rises in an arc.
    const engine::Point delta = positionIn(m_opponentItemPlaceHolder, item) - item->getPosition();
    const engine::BezierConfig curve{engine::Point{delta.x * 0.25f, delta.y * 0.25f + 50},
                                     engine::Point{delta.x * 0.75f, delta.y * 0.75f + 50}, delta};
    item->runAction(engine::BezierBy::create(0.25f, curve));
    m_opponentItem = item;
}

void EatingContestView::updateItemImage(PlayerType who, const std::string& file) {
    engine::Sprite* item = who == kPlayer ? static_cast<engine::Sprite*>(m_playerItem) : m_opponentItem;
    if (item != nullptr) setImage(item, file);
}

void EatingContestView::destroyItem() {
    if (m_playerItem != nullptr) m_playerItem->removeFromParent(true);
    m_playerItem = nullptr;
    m_placed = false;
}

void EatingContestView::destroyItemOpponent() {
    if (m_opponentItem != nullptr) m_opponentItem->removeFromParent(true);
    m_opponentItem = nullptr;
}

void EatingContestView::finishedItem() {
    const engine::Size plate = m_playerEmptyPlate->getContentSize();
    addParticles("miniGames/eating/particles/eatingCrumbs.plist", m_playerEmptyPlate,
                 engine::Point{plate.width / 2, plate.height / 2});
    engine::ParticleSystem* stars =
        addParticles("miniGames/eating/particles/starsFlying.plist", m_progressBarParticlesHolder, engine::Point{});
    if (stars != nullptr) {
        engine::Node* icon = m_progressBarIconPlayer;
        // The stars are children of the holder, so their goal is converted into the holder's own
        // space; positionIn would give that of the holder's parent.
        const engine::Point world = icon->getParent()->convertToWorldSpace(icon->getPosition());
        stars->runAction(engine::MoveTo::create(0.3f, m_progressBarParticlesHolder->convertToNodeSpace(world)));
    }
}

// The opponent -------------------------------------------------------------------------------

void EatingContestView::setOpponentToNormalMode() {
    setImage(m_opponentHand, model()->getOpponentHandNormal());
    setImage(m_opponentMouth, model()->getOpponentMouthNormal());
    // Without this the chewing loop would soon replace the normal mouth again.
    m_opponentMouth->stopActionByTag(kMouthTag);
}

void EatingContestView::setOpponentToGrabbingMode(float time) {
    engine::Sprite* hand = m_opponentHand;
    // With 0.9 seconds the hand shows grabbing at 0, the first hold at 0.3 and the second at 0.6,
    // and the item jumps to the matching placeholder at the same moments.
    const float third = time / 3;
    const auto frame = [hand](const std::string& file) {
        return engine::Call::create([hand, file] { setImage(hand, file); });
    };
    hand->runAction(engine::Sequence::create({frame(model()->getOpponentHandGrabbing()), engine::Delay::create(third),
                                              frame(model()->getOpponentHandHolding1()), engine::Delay::create(third),
                                              frame(model()->getOpponentHandHolding2())}));
    if (m_opponentItem == nullptr) return;
    m_opponentItem->runAction(engine::Sequence::create(
        {engine::Delay::create(third),
         engine::Place::create(positionIn(m_opponentHoldingItemPlaceHolder, m_opponentItem)),
         engine::Delay::create(third),
         engine::Place::create(positionIn(m_opponentHoldingItemPlaceHolder2, m_opponentItem))}));
}

void EatingContestView::setOpponentToEatingMode(float biteTime, int itemType) {
    setImage(m_opponentHand, model()->getOpponentHandEating());
    engine::Sprite* mouth = m_opponentMouth;
    const std::string closed = model()->getOpponentMouthClose();
    const std::string open = model()->getOpponentMouthOpen();
    // An earlier chewing loop is stopped so that two do not change the mouth in turn.
    mouth->stopActionByTag(kMouthTag);
    engine::Action* chew = engine::RepeatForever::create(engine::Sequence::create(
        {engine::Call::create([mouth, closed] { setImage(mouth, closed); }), engine::Delay::create(0.3f),
         engine::Call::create([mouth, open] { setImage(mouth, open); }), engine::Delay::create(0.3f)}));
    chew->setTag(kMouthTag);
    mouth->runAction(chew);
    if (m_opponentItem != nullptr) {
        engine::Sprite* item = m_opponentItem;
        // A curve or placement still running would pull the item away from the mouth.
        item->stopAllActions();
        item->setPosition(positionIn(m_opponentEatingItemPlaceHolder, item));
        item->setRotation(10);
        std::vector<engine::FiniteTimeAction*> bites;
        // Each image stays for biteTime: three images at 0.5 seconds take 1.5 seconds. An empty
        // list makes no sequence.
        for (const std::string& file : model()->getItemTypeAllImages(itemType)) {
            bites.push_back(engine::Call::create([item, file] { setImage(item, file); }));
            bites.push_back(engine::Delay::create(biteTime));
        }
        if (!bites.empty()) item->runAction(engine::Sequence::create(bites));
    }
    const int biteCount = std::max(1, model()->getItemTypeNeededTapping(itemType));
    const std::string particles = model()->getParticlesConfig();
    engine::Node* holder = m_biteParticles;
    schedule(
        kBiteParticlesStep,
        [holder, particles](float) {
            const engine::Size size = holder->getContentSize();
            addParticles(particles, holder, engine::Point{size.width / 2, size.height / 2});
        },
        biteTime, static_cast<unsigned>(biteCount), biteTime);
}

// The four VC methods pass the opponent's steps and the level's end on to the controller, and do
// nothing once it has been detached.
void EatingContestView::setOpponentToGrabbingModeVC() {
    if (m_controller != nullptr) m_controller->setOpponentToGrabbingMode();
}
void EatingContestView::setOpponentToEatingModeVC() {
    if (m_controller != nullptr) m_controller->setOpponentToEatingMode();
}
void EatingContestView::setOpponentToFinishedEatingModeVC() {
    if (m_controller != nullptr) m_controller->setOpponentToFinishedEatingMode();
}
void EatingContestView::levelFinishedVC() {
    if (m_controller != nullptr) m_controller->levelFinished();
}

// kLevelOver makes onTouchBegan refuse touches and buttonPressedGo refuse the start. Both eye
// steps are cancelled, as a pending kEyesOpenStep would otherwise still change the eyes. The
// player's item is not removed here but in startLevel.
void EatingContestView::levelFinished() {
    setOpponentToNormalMode();
    destroyItemOpponent();
    m_gameState = kLevelOver;
    unschedule(kBlinkStep);
    unschedule(kEyesOpenStep);
}

void EatingContestView::blink() {
    // About half of the calls close the eyes. They open after 0.2 seconds, before the next call at
    // 0.6.
    if (lrand48() % 2 == 0) return;
    setImage(m_opponentEyes, model()->getOpponentEyesClose());
    scheduleOnce(
        kEyesOpenStep, [this](float) { setImage(m_opponentEyes, model()->getOpponentEyesOpen()); }, 0.2f);
}

// Helpers ----------------------------------------------------------------------------------------

void EatingContestView::setImage(engine::Sprite* sprite, const std::string& file) {
    if (sprite == nullptr) return;
    const std::string path = NQS::CMService::lookForFile(file);
    engine::Texture* texture = path.empty() ? nullptr : engine::TextureCache::instance().addImage(path);
    // A file or texture that is not found leaves the sprite with its present image.
    if (texture == nullptr) return;
    sprite->setTexture(texture);
    // The rectangle is reset to the whole texture; the old one would cut or overrun an image of
    // another size.
    sprite->setTextureRect(engine::Rect{engine::Point{}, texture->getContentSize()});
}

// 0 stands for both a file that is not found and an effect that gave no positive id, so a caller
// has one value to test.
int EatingContestView::playSound(const std::string& file, int loop) {
    const std::string path = NQS::CMService::lookForFile(file);
    if (path.empty()) return 0;
    const int id = qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(path, loop, "-1");
    return id > 0 ? id : 0;
}

} // namespace EatingContestGame
